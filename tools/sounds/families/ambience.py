"""The air of each world: a steady bed with distant events scattered over it."""

import numpy as np

from catalogue import AMBIENCE, sound
from families.creatures import ghost, gull, owl
from families.elements import fire_loop
from families.machines import BUZZ, servo, steam, zap
from instruments import blip, clang, droplet, music_box, thud, tweet
from synth import circle, drift, fade, hz, noise, pan, reverb, scatter, steady, sweep

SECONDS = 20

ambience = sound("ambience", level=AMBIENCE, loop=True)


def air(rng, low, high, gusts=0.6):
    return np.stack([noise(rng, SECONDS, low, high) * drift(rng, SECONDS, 0.3, gusts) for _ in range(2)], axis=1)


def drone(rng, note, harmonics=(1, 0.3)):
    return pan(steady(SECONDS, hz(note), harmonics) * drift(rng, SECONDS, 0.25, 0.7), rng.uniform(-0.5, 0.5))


def distant(rng, times, make, echo=0.6):
    events = scatter(rng, SECONDS, times, lambda: pan(make(), rng.uniform(-0.8, 0.8)))
    return reverb(rng, events, 1.8, echo, loop=True)


def any_note(rng, notes):
    return hz(rng.choice(notes.split()))


@ambience
def forest(rng):
    birds = 0.6 * distant(rng, 11, lambda: tweet(rng)) + 0.4 * distant(rng, 1, lambda: owl(rng))
    return 0.4 * air(rng, 150, 700) + 0.07 * air(rng, 1500, 4000, 1) + birds


@ambience
def ocean(rng):
    waves = circle(SECONDS, ((5 * n + rng.random(), pan(fade(sweep(rng, 7, 250, 900, 1700, 1200), 2.5, 4), side))
                             for n, side in enumerate((-0.4, 0.3, -0.1, 0.5))))
    return 0.4 * air(rng, 80, 450) + waves + 0.3 * distant(rng, 2, lambda: gull(rng))


@ambience
def fairytale(rng):
    chimes = distant(rng, 14, lambda: music_box(any_note(rng, "C6 D6 E6 G6 A6")), echo=1)
    return 0.4 * air(rng, 300, 1100) + 0.25 * chimes


@ambience
def electricity(rng):
    sparks = distant(rng, 7, lambda: zap(rng, 110))
    return 0.3 * air(rng, 150, 600) + 0.25 * drone(rng, "A2", BUZZ) + 0.4 * sparks


@ambience
def castle(rng):
    torch = pan(np.tile(fire_loop(rng), SECONDS // 4), -0.4)
    drips = distant(rng, 8, lambda: droplet(rng, 700, 1200), echo=1)
    return 0.4 * air(rng, 120, 380, 0.9) + 0.25 * torch + 0.5 * drips + 0.12 * distant(rng, 1, lambda: ghost(rng))


@ambience
def factory(rng):
    presses = circle(SECONDS, ((0.4 + 1.25 * n, pan(thud(rng, 70, 0.5), (-0.5, 0.5)[n % 2])) for n in range(16)))
    work = distant(rng, 9, lambda: clang(rng.uniform(200, 500))) + distant(rng, 3, lambda: steam(rng))
    work += 0.3 * distant(rng, 2, lambda: servo(rng))
    return 0.35 * air(rng, 70, 400, 0.2) + 0.12 * drone(rng, "A1", BUZZ) + 0.5 * presses + 0.3 * work


@ambience
def mars(rng):
    signals = distant(rng, 6, lambda: blip(any_note(rng, "E6 A6 C6"), 0.15), echo=1.2)
    return 0.5 * air(rng, 90, 330, 0.9) + 0.1 * air(rng, 800, 1000, 1) + 0.12 * drone(rng, "C3") + 0.2 * signals


@ambience
def cave(rng):
    return 0.4 * air(rng, 60, 220) + 0.6 * distant(rng, 16, lambda: droplet(rng, 600, 1400), echo=1.2)


@ambience
def underwater(rng):
    return 0.6 * air(rng, 60, 280) + 0.03 * air(rng, 1500, 4000) + 0.4 * distant(rng, 45, lambda: droplet(rng, 180, 520))
