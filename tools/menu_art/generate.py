#!/usr/bin/env python3
"""Draws the level menu's pictures: each world's background, illustration, icon and win picture, and the bone bowls."""

import math
import random

import props
from paper import CONTENT, CREAM, at, borrowed, document, oval, path, rect, silhouette
from worlds import CHALLENGE, WORLDS

WIDTH, HEIGHT = 1700, 960
# Each ridge's level, swing and phase, from the farthest to the nearest.
RIDGES = ((520, 30, 0.5), (590, 26, 2.6), (664, 16, 4.4))
BOWLS = 5


def ridge_height(ridge, x):
    level, swing, phase = ridge
    return level + swing * math.sin(x / 190 + phase) + swing * 0.4 * math.sin(x / 83 + 2 * phase)


def hill(ridge, bottom, color):
    points = "L".join(f"{x} {ridge_height(ridge, x):.1f}" for x in range(-20, WIDTH + 21, 20))
    return path(f"M{points}V{bottom}H-20z", color)


def heavens(world, chance):
    if not world.starry:
        places = ((170, 230, 1.5), (470, 150, 0.9), (1240, 170, 1.1), (1540, 290, 1.6))
        return "".join(at(x, y, props.cloud("#ffffff", 0.22), scale) for x, y, scale in places)
    stars = [(chance.uniform(0, WIDTH), chance.uniform(0, 440), chance.uniform(0.25, 0.8)) for _ in range(60)]
    return "".join(at(x, y, props.twinkle(opacity=size), size) for x, y, size in stars)


def background(world):
    """Quiet in the middle and dark at the top and bottom, where the menu's words go."""
    chance = random.Random(world.sky[0])
    shapes = rect(-20, -20, WIDTH + 40, 590, world.sky) + heavens(world, chance)
    # Each hill reaches only as far down as the next one leaves it uncovered.
    for ridge, bottom, color, size in zip(RIDGES, (632, 692), world.hills, (0.5, 0.8)):
        places = [x + chance.uniform(-35, 35) for x in range(40, WIDTH, int(210 * size)) if abs(x - WIDTH / 2) > 420]
        for x in places:
            prop = silhouette(chance.choice(world.skyline), color)
            shapes += at(x, ridge_height(ridge, x) + 16, prop, size * chance.uniform(0.7, 1.1))
        shapes += hill(ridge, bottom, color)
    return shapes + hill(RIDGES[2], HEIGHT + 20, world.hills[2])


def illustration(world):
    """The landmark on a floating island, with the middle of its ground at the origin."""
    rock = path("M-240 8q10 34 52 40q18 26 62 22q36 30 84 20q42 14 84 0q52 8 84-22q44 2 62-22q42-6 52-38z", world.rock)
    pebbles = "".join(oval(x, y, 13, 5, "#ffffff", 0.12) for x, y in ((-170, 42), (-104, 56), (112, 54), (172, 38)))
    fringe = "q-8 18-32 10q-28 20-56 6q-28 18-54 4q-28 16-54 2q-28 14-54 0q-26 14-54-2q-26 14-54-4q-28 14-56-6"
    turf = path(f"M-248 6q0-14 40-16q208-12 416 0q40 2 40 16{fringe}q-30 12-50 0q-26 6-32-10z", world.turf)
    return rock + pebbles + turf + world.landmark


def win_picture(world):
    chance = random.Random(world.sky[1])
    colors = ("#ffe27a", "#ff9fc0", "#ffffff", "#8fe6dc")
    scraps = [(chance.uniform(0, 800), chance.uniform(0, 300), chance.uniform(0, 180)) for _ in range(34)]
    confetti = "".join(at(x, y, rect(-6, -3, 12, 6, chance.choice(colors), 2), turn=turn) for x, y, turn in scraps)
    ground = path("M-10 392q400-56 820-10v130h-820z", world.turf)
    dog = oval(182, 466, 92, 12, "#000000", 0.14) + at(176, 466, borrowed("art/dog/thumbnails/ruvek.svg"), 4.2)
    scene = at(-110, 0, background(world), 0.6) + ground + at(510, 378, world.landmark, 1.15)
    return scene + confetti + dog + at(366, 452, props.bone(), 1.5, -10)


def bowl(bones):
    heap = ((-14, -34, 20), (16, -36, -28), (-20, -48, -14), (8, -58, 24))[:bones]
    shapes = oval(0, -32, 46, 9, "#25706e") + "".join(at(x, y, props.bone(), 0.9, turn) for x, y, turn in heap)
    body = path("M-47-33q47 14 94 0l11 33q-58 18-116 0z", ("#5fd0c4", "#2f948f"))
    return shapes + body + at(0, -10, silhouette(props.bone(), CREAM), 0.55)


def write(name, frame, shapes):
    file = CONTENT / name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(document(frame, shapes))


def write_page(folder, world):
    write(f"{folder}/background.svg", f"0 0 {WIDTH} {HEIGHT}", background(world))
    write(f"{folder}/illustration.svg", "-280 -270 560 370", illustration(world))
    write(f"{folder}/icon.svg", "-50 -50 100 100", world.emblem)


def main():
    for name, world in WORLDS.items():
        write_page(f"Resources/Levels/{name}", world)
        write(f"art/menu/win/{name}.svg", "0 0 800 500", win_picture(world))
    write_page("art/menu/challenge", CHALLENGE)
    for bones in range(BOWLS):
        write(f"art/menu/bowl_{bones}.svg", "-64 -84 128 98", bowl(bones))


if __name__ == "__main__":
    main()
