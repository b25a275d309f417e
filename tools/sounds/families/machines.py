"""Levers, wheels, motors and electricity."""

from catalogue import FAINT, QUIET, sound
from instruments import blip, clang, knock, phrase, thud
from synth import (burst, chirp, circle, decay, delay, drift, fade, glide, mix, noise, reverb, scatter, series, steady,
                   sweep, tone, wobble)

BUZZ = (1, 0.7, 0.55, 0.35, 0.3, 0.2, 0.15, 0.1, 0.08)


def ratchet(rng, pitch):
    return mix(knock(rng, pitch, 0.06), 0.3 * clang(pitch * 1.5, 0.08))


@sound("objects", level=-28, variants=(740, 880))
def wheel_tick(rng, pitch):
    return ratchet(rng, pitch)


@sound("objects", level=-28, loop=True)
def wheel_loop(rng):
    teeth = circle(2, (((n + 0.5) / 8, ratchet(rng, (520, 440)[n % 2])) for n in range(16)))
    return teeth + 0.12 * noise(rng, 2, 90, 350)


@sound("objects", level=-22)
def lever(rng):
    return series(0.06, [0.4 * ratchet(rng, pitch) for pitch in (600, 660, 740)] + [mix(thud(rng, 130), ratchet(rng, 330))])


@sound("objects", level=QUIET)
def switch(rng):
    return series(0.05, [ratchet(rng, 900), ratchet(rng, 600)])


@sound("objects", level=-22)
def unlock(rng):
    return series(0.11, [ratchet(rng, 700), ratchet(rng, 500), 0.7 * clang(784, 0.6)])


@sound("objects", level=-27, loop=True)
def motor_loop(rng):
    return steady(2, 98, BUZZ) * wobble(2, 12, 0.3) + 0.25 * noise(rng, 2, 200, 1200)


@sound("objects", level=QUIET, variants={"start": (35, 85, 98), "stop": (98, 60, 28)})
def motor(rng, pitches):
    return fade(tone(glide(1, *pitches), BUZZ) * wobble(1, 12, 0.3) + 0.2 * noise(rng, 1, 200, 1200), 0.1, 0.4)


@sound("objects", level=-28, loop=True)
def conveyor_loop(rng):
    rollers = circle(2, (((n + 0.5) / 6, knock(rng, (160, 190, 175)[n % 3])) for n in range(12)))
    return rollers + 0.25 * steady(2, 65, BUZZ) + 0.15 * noise(rng, 2, 300, 1500)


@sound("objects", level=-30, loop=True)
def clockwork_loop(rng):
    # A wound-up toy: a quick escapement, tick and tock, over the whirr of its spring.
    ticks = circle(2, (((n + 0.25) / 8, ratchet(rng, (1300, 1050)[n % 2])) for n in range(16)))
    return 0.8 * ticks + 0.12 * noise(rng, 2, 1500, 4000) * wobble(2, 8, 0.5)


@sound("objects", level=-29, loop=True)
def blower_loop(rng):
    # Fan blades beat the air about twelve times a second.
    return noise(rng, 2, 90, 700) * wobble(2, 12, 0.35) + 0.2 * steady(2, 55, BUZZ)


@sound("objects", level=QUIET)
def servo(rng):
    return fade(tone(glide(0.5, 220, 330, 340, 260), BUZZ) + 0.2 * noise(rng, 0.5, 800, 2500), 0.04, 0.1)


@sound("objects", level=QUIET)
def steam(rng):
    return sweep(rng, 1, 3200, 2000) * decay(1, 0.04)


@sound("objects", level=-22)
def airlock(rng):
    return mix(thud(rng, 110), 0.5 * steam(rng), delay(0.2, 0.25 * servo(rng)), delay(0.7, 0.6 * clang(165, 0.4)))


@sound("objects", level=-22, variants=(110, 147))
def zap(rng, pitch):
    arc = tone(pitch * drift(rng, 0.4, 60, 0.4), BUZZ) + 0.8 * noise(rng, 0.4, 1500, 4500)
    return arc * drift(rng, 0.4, 70, 1) * decay(0.4)


@sound("objects", level=FAINT, loop=True)
def electric_loop(rng):
    sparks = scatter(rng, 2, 18, lambda: burst(rng, 0.04, 1500, 5000))
    return steady(2, 110, BUZZ) * drift(rng, 2, 14, 0.4) + 1.5 * sparks


@sound("objects", level=-23, variants={"up": (131, 262, 523, 523), "down": (523, 262, 110, 65)})
def power(rng, pitches):
    return fade(tone(glide(0.9, *pitches), (1, 0.3, 0.2)) * wobble(0.9, 20, 0.25), 0.05, 0.4)


@sound("objects", level=-22)
def laser(rng):
    return reverb(rng, chirp(0.35, 1760, 660, 330, 220, harmonics=(1, 0.2, 0.15)), 0.4, 0.2)


@sound("objects", level=FAINT, loop=True)
def laser_loop(rng):
    return steady(2, 220, (1, 0.3, 0.4)) + 0.5 * steady(2, 223, (1, 0.3, 0.4)) + 0.1 * noise(rng, 2, 1500, 3000)


@sound("objects", level=QUIET, variants={"short": "A5", "right": "E5 A5", "wrong": "D4 A3", "alarm": "A5 E5 A5 E5 A5 E5"})
def beep(rng, notes):
    return phrase(blip, 0.15, notes, 0.3)


@sound("objects", level=-23)
def teleport(rng):
    return reverb(rng, fade(tone(glide(0.7, 262, 523, 1568) * wobble(0.7, 22, 0.1)), 0.1, 0.4), 0.9, 0.4)


@sound("objects", level=-24, loop=True)
def rocket_loop(rng):
    return noise(rng, 3, 60, 400) * drift(rng, 3, 25, 0.5) + 0.2 * noise(rng, 3, 500, 2200)
