"""The things that the menu's pictures are made of. What stands has its foot at the origin; the rest is centred."""

from paper import CREAM, GOLD, INK, at, disc, line, oval, path, polar, rect

LAMPLIGHT = "#ffe27a"


def twinkle(color=CREAM, opacity=1):
    return path("M0-10q1.5 8.5 10 10q-8.5 1.5-10 10q-1.5-8.5-10-10q8.5-1.5 10-10z", color, opacity)


def cloud(fill=("#ffffff", "#e6e2f7"), opacity=1):
    return path("M-58 16a17 17 0 0 1 2-34a27 27 0 0 1 50-12a22 22 0 0 1 38 8a19 19 0 1 1 22 38z", fill, opacity)


def moon():
    return path("M6-44a45 45 0 1 0 38 58a37 37 0 0 1-38-58z", ("#fff6cf", "#ffd772"))


def tree(light="#8fd16a", dark="#3f9a55"):
    trunk = path("M-15 2q8-40 5-92h20q-3 52 6 92z", ("#7b4f37", "#96633f")) + line("M0-62l26-28", "#7b4f37", 8)
    crown = "M-52-78a34 34 0 0 1-14-62a38 38 0 0 1 46-46a40 40 0 0 1 68 14a36 36 0 0 1 22 58a30 30 0 0 1-38 36q-40 14-84 0z"
    spots = "".join(oval(x, y, 12, 7, "#ffffff", 0.2) for x, y in ((-32, -152), (10, -178), (30, -138), (-48, -112)))
    return trunk + path(crown, (light, dark)) + spots


def pine():
    tier = "M0-62q16 34 48 58q-48 16-96 0q32-24 48-58z"
    greens = (("#3c9468", "#236b52"), ("#49a571", "#2c7d5a"), ("#5cb87c", "#368b61"))
    tiers = "".join(at(0, -22 - 38 * i, path(tier, green), 1 - 0.19 * i) for i, green in enumerate(greens))
    return rect(-6, -24, 12, 26, "#6e4734") + tiers


def mushroom(cap=("#f4705f", "#d63f49")):
    dots = disc(-13, -38, 4.5, CREAM) + disc(5, -46, 3.5, CREAM) + disc(16, -34, 4, CREAM)
    stem = path("M-9 2l2-30h14l2 30z", ("#ecd5ae", CREAM))
    return stem + path("M-30-26a30 29 0 0 1 60 0q-30 9-60 0z", cap) + dots


def bush(fill):
    return path("M-40 2a17 17 0 0 1 8-28a22 22 0 0 1 42-8a19 19 0 0 1 30 36z", fill)


def flower(color):
    petals = "".join(at(0, -22, disc(0, -5, 3.6, color), turn=turn) for turn in range(0, 360, 72))
    return line("M0 0v-18", "#2f8455", 2.4) + petals + disc(0, -22, 2.8, "#ffd34f")


def palm():
    leaf = path("M0 0q44-40 92 8q-44-18-92-8z", ("#6fd084", "#2a9b68"))
    fan = "".join(at(0, 0, leaf, 0.95, turn) for turn in (-52, -12, 30))
    top = fan + f'<g transform="scale(-1 1)">{fan}</g>' + disc(-8, 10, 9, "#6e4734") + disc(9, 11, 9, "#835539")
    return path("M-14 2q0-92 30-164l12 4q-22 74-16 160z", ("#c89560", "#9c6b45")) + at(22, -162, top)


def lighthouse():
    red = ("#f26d63", "#d94a52")
    body = path("M-34 2l13-150h42l13 150z", ("#ffffff", "#f3e3cb"))
    stripes = path("M-31-30l2.6-30h56.8l2.6 30zM-26-92l2.7-30h46.6l2.7 30z", red)
    lamp = path("M0-168l-150-34v62z", LAMPLIGHT, 0.3) + rect(-16, -184, 32, 34, LAMPLIGHT)
    roof = rect(-29, -155, 58, 10, "#2f6280", 5) + path("M-25-182q8-20 25-28q17 8 25 28z", red)
    return body + stripes + lamp + roof + path("M-9 2v-16a9 9 0 0 1 18 0v16z", "#2f6280")


def boat():
    sails = path("M4-24v-80q40 36 46 80z", ("#ffffff", CREAM)) + path("M-4-24v-62q-28 28-34 62z", ("#f98b7d", "#e2565a"))
    return line("M0-16v-90", "#6e4734", 4) + sails + path("M-50-18h104q-8 26-34 26h-40q-24 0-30-26z", ("#b87c4e", "#875437"))


def starfish():
    return line("".join(f"M0 0L{polar(11, turn)}" for turn in range(-90, 270, 72)), "#f2707a", 7)


def rainbow():
    colors = ("#ff8fa8", "#ffdd8a", "#a5e6b4", "#9cc8f5")
    return "".join(line(f"M{-r} 0a{r} {r} 0 0 1 {2 * r} 0", color, 13) for r, color in zip(range(170, 0, -12), colors))


def window(x, y, color=LAMPLIGHT):
    return path(f"M{x - 7} {y}v-15a7 7 0 0 1 14 0v15z", color)


def tower(height, wall, roof):
    top = path("M0-66q10 40 36 66q-36 10-72 0q26-26 36-66z", roof)
    pennant = line("M0-64v-20", INK, 2) + path("M1-85l24 7l-24 7z", "#ffd34f")
    return rect(-26, -height, 52, height + 2, wall) + at(0, -height, pennant + top) + window(0, 42 - height)


def keep(wall, shade, roof):
    battlements = path("M-96 2v-86h18v12h16v-12h18v12h16v-12h18v12h20v-12h18v12h16v-12h18v12h16v-12h18v86z", wall)
    bricks = "".join(rect(x, y, 20, 8, "#ffffff", 3, 0.18) for x, y in ((-62, -52), (-50, -30), (38, -56), (46, -24)))
    gate = path("M-24 2v-32a24 24 0 0 1 48 0v32z", ("#5a3b5e", INK)) + line("M-9 0v-48M9 0v-48M-20-26h40", "#a98a76", 2.5)
    sides = "".join(at(x, 0, tower(108, wall, roof), 0.95) for x in (-104, 104))
    return at(0, 0, tower(158, shade, roof), 1.05) + battlements + bricks + gate + sides


def bat():
    return path("M0-4q8-12 26-8q-4 6-2 12q-8-3-11 4q-8-3-13 5q-5-8-13-5q-3-7-11-4q2-6-2-12q18-4 26 8z", "#2a2148")


def ghost():
    sheet = path("M-20 22v-24a20 22 0 0 1 40 0v24l-7-6l-6 7l-7-7l-7 7l-6-7z", ("#ffffff", "#d9d3f5"))
    return sheet + oval(-7, -3, 3, 4, INK) + oval(7, -3, 3, 4, INK) + oval(0, 7, 3, 3.5, INK)


def bolt():
    return path("M10-46l-36 52h22l-8 40l38-56h-23z", ("#fff3a0", "#ffcd2e"))


def pylon(color="#8f9be0"):
    frame = "M-30 0l22-170l8-22l8 22l22 170M-30 0l54-46h-48l43-42h-38l33-42h-28l22-40M-44-130h88M-32-162h64"
    return line(frame, color, 5) + "".join(disc(x, -122, 6, LAMPLIGHT) for x in (-44, 44))


def bulb():
    glow = disc(0, -122, 104, LAMPLIGHT, 0.12) + disc(0, -122, 84, LAMPLIGHT, 0.16)
    glass = path("M-26-42c0-30-36-40-36-82a62 62 0 0 1 124 0c0 42-36 52-36 82z", ("#fffbd6", "#ffd23e"))
    filament = line("M-10-44l-10-66l12 12l8-14l8 14l12-12l-10 66", "#e0a018", 4) + line("M-42-130a44 44 0 0 1 28-36", "#ffffff", 7)
    socket = "".join(rect(-29 + i, -46 + 16 * i, 58 - 2 * i, 17, ("#c3cbf2", "#7f89c9"), 7) for i in range(3))
    return glow + glass + filament + socket


def house(width, height, fill):
    panes = [(x, y) for x in range(9, width - 12, 18) for y in range(12, height - 16, 22)]
    lit = "".join(rect(x, y - height, 9, 11, LAMPLIGHT if (x + y) % 5 else "#30327a", 2) for x, y in panes)
    return rect(0, -height, width, height + 2, fill, 5) + lit


def gear(fill, hub):
    corners = ((37, -17), (49, -10), (49, 10), (37, 17))
    teeth = "L".join(polar(radius, turn + offset) for turn in range(0, 360, 45) for radius, offset in corners)
    return path(f"M{teeth}z", fill) + disc(0, 0, 20, hub) + disc(0, 0, 9, fill)


def chimney(height):
    stack = path(f"M-19 2l5 {-height}h28l5 {height}z", ("#c3d6d6", "#86a3a8"))
    return stack + rect(-15, 16 - height, 30, 12, "#e2615c") + rect(-18, -height - 4, 36, 10, "#4d6d78", 4)


def works():
    hall = path("M-130 2v-84l62-36v36l62-36v36l62-36v36h74v86z", ("#6fb3b0", "#3d7f88"))
    panes = "".join(rect(x, -64, 34, 26, ("#fff3b8", LAMPLIGHT), 5) for x in (-114, -66, -18))
    door = rect(48, -58, 58, 60, "#2b4f5c", 5) + line("M54-44h46M54-30h46M54-16h46", "#4d7884", 3)
    return at(78, 0, chimney(190)) + at(116, 0, chimney(146), 0.9) + hall + panes + door


def crate():
    return rect(-18, -35, 36, 36, ("#dcb377", "#b98850"), 4) + line("M-11-28l22 22M11-28l-22 22", "#96683c", 3.5)


def rocket():
    red = ("#f4705f", "#cc3c48")
    fins = path("M-26-78q-34 24-32 80l36-28zM26-78q34 24 32 80l-36-28z", red) + rect(-17, -28, 34, 16, "#66586f", 4)
    hull = path("M0-212c44 42 48 116 26 188h-52c-22-72-18-146 26-188z", ("#ffffff", "#e6d5d0"))
    nose = path("M0-212q21 20 30 50q-30 9-60 0q9-30 30-50z", red)
    porthole = disc(0, -120, 21, "#8f82a8") + disc(0, -120, 15, ("#b5f0ee", "#4fb5c4"))
    return fins + hull + nose + porthole + rect(-4, -70, 8, 68, red, 4)


def dome():
    plant = line("M0-8v-26", "#3f9a55", 4) + oval(-10, -34, 10, 6, "#7ccf6c") + oval(10, -40, 10, 6, "#7ccf6c")
    glass = path("M-56-8a56 58 0 0 1 112 0z", "#bff3f0", 0.55) + line("M-40-28a44 44 0 0 1 24-26", "#ffffff", 4)
    return plant + glass + rect(-62, -12, 124, 14, ("#efe3e0", "#b7a5b3"), 6)


def mesa(fill=("#d9764f", "#a8452f")):
    return path("M-70 2q22-30 24-96q2-14 18-14h34q12 0 14 12l4 34h18q10 0 12 10q4 34 20 54z", fill)


def planet():
    ring = "#ffe9c0"
    behind = line("M-48 0a48 12 0 0 1 96 0", ring, 5)
    return behind + disc(0, 0, 28, ("#f7c59a", "#d97c7c")) + line("M-48 0a48 12 0 0 0 96 0", ring, 5)


def trophy():
    handles = line("M-50-150c-52-6-46 58 10 64M50-150c52-6 46 58-10 64", "#f0b53e", 11)
    cup = path("M-58-172h116c0 70-18 102-46 110v22q20 4 24 18h-72q4-14 24-18v-22c-28-8-46-40-46-110z", GOLD)
    toes = "".join(oval(x, y, 6, 8, "#d8952c") for x, y in ((-21, -128), (-8, -141), (8, -141), (21, -128)))
    paw = path("M0-126q10 0 17 16q2 11-17 8q-19 3-17-8q7-16 17-16z", "#d8952c") + toes
    return handles + cup + rect(-64, -180, 128, 14, "#fff0b0", 7) + paw + rect(-52, -26, 104, 28, ("#8a5a44", "#643e34"), 7)


def bunting():
    colors = ("#7ccf6c", "#5fd3d0", "#ff9fc0", LAMPLIGHT, "#a893ea", "#9cc0c4", "#ef7458")
    places = [(x, -150 - x * x / 980) for x in range(-180, 181, 30)]
    flags = "".join(at(x, y, path("M-11 0h22l-11 26z", colors[i % 7]), turn=-x / 9) for i, (x, y) in enumerate(places))
    return line("M-198 0v-194M198 0v-194", "#e9d5b4", 6) + line("M-198-190q198 80 396 0", CREAM, 2) + flags


def bone():
    outline = "M-16-5h32c0-11 17-11 16-1q0 4-4 6q4 2 4 6c1 10-16 10-16-1h-32c0 11-17 11-16 1q0-4 4-6q-4-2-4-6c-1-10 16-10 16 1z"
    return at(0, 2, path(outline, "#d9b382")) + path(outline, ("#ffffff", "#ffeccb"))
