"""Things of wood, stone, metal, glass and rope that knock, scrape and break."""

import numpy as np

from catalogue import FAINT, QUIET, sound
from instruments import clang, knock, thud
from synth import (RATE, burst, decay, delay, drift, fade, glide, mix, noise, reverb, scatter, series, tone, wobble)


def creak(rng, seconds, body, *rates):
    """Sticking and slipping: small knocks on one body, at a changing rate."""
    turns = np.cumsum(glide(seconds, *rates)) / RATE
    slips = np.flatnonzero(np.diff(np.floor(turns))) / RATE
    knocks = (delay(time, knock(rng, body, 0.03) * rng.uniform(0.6, 1)) for time in slips)
    return fade(mix(*knocks), seconds / 4, seconds / 3)


def pebble(rng, frequency):
    return mix(burst(rng, 0.08, frequency, frequency * 3, attack=0.001), 0.5 * knock(rng, frequency * 1.4, 0.05))


def debris(rng, pieces, make):
    return mix(*(delay(0.055 * n + rng.uniform(0, 0.04), make() * 0.84 ** n) for n in range(pieces)))


@sound("objects", level=-22, variants=(220, 294, 392))
def wood_knock(rng, pitch):
    return knock(rng, pitch, 0.22)


@sound("objects", level=QUIET, variants=(300, 380))
def wood_creak(rng, body):
    return creak(rng, 0.8, body, 25, 60, 35)


@sound("objects")
def wood_break(rng):
    return mix(burst(rng, 0.15, 500, 3000), debris(rng, 9, lambda: knock(rng, rng.uniform(180, 600))))


@sound("objects")
def tree_fall(rng):
    crash = mix(2 * thud(rng, 70, 0.7), wood_break(rng), 0.3 * burst(rng, 1, 1200, 4000))
    return mix(0.6 * creak(rng, 1.1, 240, 14, 30, 70), delay(1.1, crash))


@sound("objects", level=FAINT)
def leaves(rng):
    return fade(noise(rng, 0.7, 1500, 4500) * drift(rng, 0.7, 35, 1), 0.12, 0.45)


@sound("objects", level=-22, variants=(330, 450))
def stone_hit(rng, pitch):
    return mix(pebble(rng, pitch), 0.8 * thud(rng, pitch / 3))


@sound("objects")
def stone_crumble(rng):
    return mix(thud(rng, 75, 0.6), debris(rng, 16, lambda: pebble(rng, rng.uniform(200, 700))))


@sound("objects", level=QUIET, loop=True)
def stone_slide_loop(rng):
    grit = scatter(rng, 2, 50, lambda: pebble(rng, rng.uniform(250, 600)))
    return noise(rng, 2, 80, 450) * drift(rng, 2, 22, 0.7) + 0.4 * grit


@sound("objects", level=-27, loop=True)
def wood_slide_loop(rng):
    return noise(rng, 2, 200, 700) * drift(rng, 2, 30, 0.6) + scatter(rng, 2, 18, lambda: 0.5 * knock(rng, 200))


@sound("objects", level=-22, variants=(196, 294, 440))
def metal_hit(rng, pitch):
    return mix(clang(pitch), 0.4 * burst(rng, 0.03, 1000, 4000))


@sound("objects", level=-28, loop=True)
def chain_loop(rng):
    return scatter(rng, 2, 26, lambda: clang(rng.uniform(700, 1300), 0.13)) + 0.1 * noise(rng, 2, 100, 400)


@sound("objects", level=QUIET)
def glass_clink(rng):
    return clang(1568, 0.5)


@sound("objects", level=-22)
def glass_break(rng):
    return mix(burst(rng, 0.12, 1500, 5000), debris(rng, 11, lambda: clang(rng.uniform(1200, 2600), 0.25)))


@sound("objects", level=QUIET)
def ice_crack(rng):
    return reverb(rng, mix(creak(rng, 0.3, 1100, 70, 20), delay(0.2, pebble(rng, 900))), 0.6, 0.3)


@sound("objects", level=-28, variants=(520, 640))
def rope_creak(rng, body):
    return creak(rng, 0.55, body, 45, 110, 70)


@sound("objects", level=-22)
def rope_snap(rng):
    return mix(burst(rng, 0.05, 900, 4000), tone(glide(0.4, 220, 150), (1, 0.6, 0.4, 0.2)) * decay(0.4))


@sound("objects", level=-22, variants=(196, 262))
def spring(rng, pitch):
    return tone(glide(0.6, 0.7, 1.5, 1.8, 2) * pitch * wobble(0.6, 17, 0.13), (1, 0.3, 0.1)) * decay(0.6)


@sound("objects", level=-22)
def bounce(rng):
    return tone(glide(0.3, 130, 330, 392), (1, 0.2)) * decay(0.3, 0.01)


@sound("objects", level=-22)
def thump(rng):
    return thud(rng, 100, 0.3)


@sound("objects", level=-17)
def stomp(rng):
    return reverb(rng, mix(thud(rng, 62, 0.6), 0.25 * clang(147, 0.4)), 0.7, 0.2)


@sound("objects", level=-22)
def door_open(rng):
    return mix(knock(rng, 500, 0.08), delay(0.08, 0.5 * creak(rng, 0.8, 420, 40, 90, 140)))


@sound("objects", level=-21)
def door_close(rng):
    return mix(0.3 * creak(rng, 0.35, 420, 110, 50), delay(0.33, mix(thud(rng, 95), knock(rng, 180))))


@sound("objects", level=-23)
def pick_up(rng):
    return series(0.05, [knock(rng, 392, 0.1), knock(rng, 587, 0.12)])


@sound("objects", level=-22)
def snap_in(rng):
    return series(0.06, [0.6 * knock(rng, 784, 0.06), knock(rng, 392)])


@sound("objects", level=QUIET)
def tile_slide(rng):
    return mix(0.3 * fade(noise(rng, 0.2, 300, 1200), 0.05, 0.05), delay(0.18, knock(rng, 349, 0.1)))


@sound("objects", level=-28)
def card_flip(rng):
    return series(0.06, [burst(rng, 0.09, 900, 3000, attack=0.04), 0.8 * knock(rng, 660, 0.05)])


@sound("objects", level=-22)
def portcullis(rng):
    # Links rattle on the winch as the bars rise, and the top of the frame stops them with a clunk.
    links = scatter(rng, 1.4, 22, lambda: clang(rng.uniform(600, 1100), 0.12))
    return reverb(rng, mix(links + 0.15 * noise(rng, 1.4, 100, 500), delay(1.4, thud(rng, 80, 0.4))), 0.6, 0.2)
