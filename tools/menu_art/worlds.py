"""What each world looks like in the menus."""

from dataclasses import dataclass

import props as p
from paper import CREAM, at, disc, line, oval, path


@dataclass
class World:
    sky: tuple
    hills: tuple  # Far, middle and near.
    turf: tuple
    rock: tuple
    starry: bool
    skyline: tuple  # Props for the hills, as silhouettes.
    landmark: str  # Stands on the ground, 500 wide and 260 high.
    emblem: str  # Fits a circle of radius 45.


def forest():
    lime, moss = ("#a6dc6e", "#5aad58"), ("#5fb868", "#348a52")
    return (
        disc(70, -150, 92, "#fff0b8", 0.3) + disc(70, -150, 66, ("#fff8d8", "#ffdf8e"))
        + at(-178, 0, p.pine(), 1.15) + at(186, 0, p.pine(), 1.05) + at(124, 0, p.pine(), 1.4)
        + at(-62, 0, p.tree(), 1.22) + at(-132, 4, p.bush(lime), 0.9) + at(156, 6, p.bush(moss), 0.8)
        + at(42, 6, p.mushroom(), 1.25) + at(86, 10, p.mushroom(), 0.7) + at(-212, 6, p.flower("#ffffff"))
        + at(-14, 12, p.flower("#ffb5cb")) + at(212, 8, p.flower("#ffffff"), 0.9) + at(-190, -212, p.cloud(), 0.6)
    )


def ocean():
    waves = "M40 22v-22" + "q12 0 20-12q8 12 20 12" * 5 + "q10 14-6 24q-90 16-194-2z"
    return (
        at(170, -196, p.cloud(), 0.7) + at(-20, 0, p.lighthouse(), 1.15) + at(-178, 2, p.palm(), 0.92)
        + at(146, -8, p.boat(), 1.1, -4) + path(waves, ("#6fe6dd", "#22a5b8")) + at(-104, 8, p.starfish(), 1, 15)
        + line("M66-214q9-10 16 2q7-12 16-2M96-160q7-8 12 2q5-10 12-2", "#ffffff", 3)
    )


def fairytale():
    palace = p.keep(("#ffffff", "#f8d9ea"), ("#fbe6f3", "#e9bfe0"), ("#ff9fc4", "#dc5c9e"))
    lilac = ("#c9a2f2", "#9a6fd8")
    return (
        at(0, -10, p.rainbow(), 1.22) + at(0, 0, palace, 0.98) + at(-196, -8, p.cloud(), 0.85)
        + at(196, -8, p.cloud(), 0.85) + at(-142, 12, p.mushroom(lilac), 0.7) + at(60, 14, p.flower("#ffffff"))
        + "".join(at(x, y, p.twinkle(), s) for x, y, s in ((-190, -190, 1.4), (200, -170, 1.1), (150, -226, 0.8)))
    )


def electricity():
    blue = ("#6670cc", "#454ca3")
    return (
        line("M-142-124q70 70 142 70q72 0 142-70", "#b8c0f5", 2.5) + at(-186, 0, p.pylon()) + at(186, 0, p.pylon())
        + at(-136, 4, p.house(62, 84, blue)) + at(72, 4, p.house(62, 64, blue)) + at(0, 2, p.bulb(), 1.15)
        + at(-118, -204, p.bolt(), 0.7, -14) + at(120, -212, p.bolt(), 0.55, 18)
    )


def castle():
    stone = p.keep(("#b3a3dc", "#7f6cb5"), ("#9584c6", "#66569c"), ("#6a4fb0", "#3f2f7c"))
    dark = ("#5c6aa0", "#3b4478")
    return (
        disc(142, -186, 70, "#fff6cf", 0.14) + at(142, -186, p.moon(), 1.1) + at(-14, 0, stone, 1.02)
        + at(-190, 4, p.bush(dark)) + at(176, 6, p.bush(dark), 0.85) + at(-192, -110, p.ghost(), 1.15, -8)
        + at(-96, -226, p.bat(), 0.9, -12) + at(196, -92, p.bat(), 0.7, 10)
    )


def factory():
    steam = "".join(at(x, y, p.cloud(("#ffffff", "#cfe2e4")), s) for x, y, s in ((128, -218, 0.42), (190, -236, 0.6)))
    return (
        at(-128, -128, p.gear(("#f7dc7a", "#d7a63c"), "#b3842c"), 1.45, 8) + steam
        + at(-30, -172, p.gear(("#c3d6d6", "#86a3a8"), "#5d7f88"), 0.85, 24) + at(14, 2, p.works(), 1.02)
        + line("M-118-30h-46q-16 0-16 16v14", "#c3d6d6", 13) + at(184, 6, p.crate()) + at(180, -29, p.crate(), 0.75)
    )


def mars():
    craters = oval(-70, 14, 22, 5, "#a8452f") + oval(190, 8, 15, 4, "#a8452f")
    return (
        at(150, -190, p.planet(), 1.25, -16) + at(-158, 0, p.mesa(), 1.1) + at(-16, 6, p.rocket(), 1.2)
        + at(138, 4, p.dome(), 1.1) + craters + disc(-150, -196, 15, ("#9fe0f0", "#4a8fd0")) + at(-204, -160, p.twinkle())
    )


def challenge():
    rays = "".join(at(0, -126, path("M0 0l-15-128h30z", "#ffe58a", 0.16), turn=turn) for turn in range(-120, 121, 30))
    bones = at(-122, -2, p.bone(), 1, -14) + at(126, 0, p.bone(), 0.9, 12)
    return rays + p.bunting() + at(0, 6, p.trophy(), 1.2) + bones


WORLDS = {
    "forest": World(("#2f7f86", "#ffd9a0"), ("#8cbf92", "#56a074", "#23624f"), ("#a9de70", "#62b356"),
                    ("#9a6a48", "#5f3f34"), False, (p.pine(), p.tree(), p.pine()), forest(), at(0, 40, p.tree(), 0.4)),
    "ocean": World(("#1c7fb0", "#bff2e6"), ("#62cfd0", "#2cabbd", "#14688f"), ("#fff0c4", "#f2d293"),
                   ("#d9ac72", "#96694c"), False, (p.boat(), p.palm()), ocean(), at(-1, 30, p.boat(), 0.66)),
    "fairytale": World(("#8a62c4", "#ffd0dc"), ("#ecb4de", "#c78fd4", "#774fa8"), ("#ffd3e6", "#f09cc6"),
                       ("#b78ae0", "#7d57b5"), True, (p.mushroom(), p.tower(90, CREAM, CREAM), p.tree()), fairytale(),
                       at(0, 14, p.rainbow(), 0.22) + at(-22, 18, p.cloud(), 0.3) + at(24, 18, p.cloud(), 0.3)),
    "electricity": World(("#14163f", "#4a49a8"), ("#3a3b8e", "#2b2c72", "#191a4a"), ("#8590e6", "#5860bd"),
                         ("#454aa0", "#2a2c6c"), True, (p.pylon(), p.house(70, 110, CREAM)), electricity(),
                         at(0, 0, p.bolt(), 0.85)),
    "castle": World(("#251c4d", "#8566b5"), ("#644d99", "#4a387e", "#2a2052"), ("#8a8fc8", "#5f63a3"),
                    ("#66569c", "#3d3170"), True, (p.tower(110, CREAM, CREAM), p.pine()), castle(),
                    at(0, 38, p.tower(66, ("#d5c9f2", "#a08fd0"), ("#9a7ce6", "#6a4fb0")), 0.54)),
    "factory": World(("#2f5d6b", "#c5ddd2"), ("#8db3b2", "#5f8f96", "#28495a"), ("#c3d6d6", "#8aa8ad"),
                     ("#587c88", "#35525f"), False, (p.chimney(150), p.works()), factory(),
                     at(0, 0, p.gear(("#d5e6e4", "#7fb5b3"), "#3d7f88"), 0.76)),
    "mars": World(("#3d2352", "#f2a077"), ("#d27a62", "#ac4f45", "#632838"), ("#ef9466", "#cc5f3e"),
                  ("#a8452f", "#6b2a2c"), True, (p.mesa(), p.mesa(), p.dome()), mars(), at(-22, 30, p.rocket(), 0.37, 36)),
}
CHALLENGE = World(("#232147", "#a0569a"), ("#7a4a92", "#573a7c", "#2c2452"), ("#5fcfc2", "#35968f"),
                  ("#6d58a6", "#443578"), True, (p.pine(), p.tower(100, CREAM, CREAM), p.palm(), p.pylon()), challenge(),
                  at(0, 33, p.trophy(), 0.36))
