"""Water, air, fire and magic."""

from catalogue import FAINT, QUIET, sound
from instruments import droplet, music_box, phrase, thud
from synth import (burst, chirp, decay, delay, drift, fade, glide, mix, noise, reverb, scatter, series, sweep, tone)


@sound("objects", level=-22, variants={"small": 0.45, "big": 1.1})
def splash(rng, seconds):
    spray = sweep(rng, seconds, 900, 2600, 1800) * decay(seconds, 0.02)
    drops = series(0.04, [droplet(rng) * 0.5 * 0.9 ** n for n in range(int(seconds * 18))])
    return mix(spray, chirp(0.18, 130 / seconds, 320 / seconds), delay(0.08, drops))


@sound("objects", level=QUIET, variants=(350, 520, 760))
def bubble(rng, pitch):
    return chirp(0.14, pitch, pitch * 2.2)


@sound("objects", level=-28, loop=True)
def water_loop(rng):
    return scatter(rng, 4, 170, lambda: droplet(rng, 350, 1400)) + 0.5 * noise(rng, 4, 400, 2500)


@sound("objects", level=-28, loop=True)
def lava_loop(rng):
    return scatter(rng, 4, 22, lambda: droplet(rng, 90, 240)) + 0.15 * noise(rng, 4, 50, 250) + 0.04 * noise(rng, 4, 1500, 5000)


@sound("objects", level=-23, variants=(520, 700))
def pop(rng, pitch):
    return mix(chirp(0.09, pitch * 1.6, pitch, pitch * 0.7), 0.3 * burst(rng, 0.02, 1000, 4000))


@sound("objects", level=QUIET)
def cloud_puff(rng):
    return sweep(rng, 0.5, 900, 400) * decay(0.5, 0.05)


@sound("objects", level=-23, variants={"merge": (262, 392, 523), "split": (523, 392, 330)})
def cloud(rng, pitches):
    return mix(cloud_puff(rng), 0.5 * fade(tone(glide(0.35, *pitches)), 0.06, 0.2))


@sound("objects", level=QUIET, variants={"short": 0.3, "long": 0.9})
def whoosh(rng, seconds):
    return fade(sweep(rng, seconds, 400, 1500, 500), seconds / 2, seconds / 2)


@sound("objects", level=-28, loop=True)
def wind_loop(rng):
    return noise(rng, 5, 200, 650) * drift(rng, 5, 1, 0.6) + 0.4 * noise(rng, 5, 800, 1300) * drift(rng, 5, 1, 1)


@sound("objects", level=FAINT, loop=True)
def rain_loop(rng):
    return 0.5 * noise(rng, 4, 900, 4500) + scatter(rng, 4, 140, lambda: burst(rng, 0.02, 1200, 4000))


@sound("objects")
def thunder(rng):
    roll = noise(rng, 2.8, 45, 260) * drift(rng, 2.8, 9, 0.9) * decay(2.8, 0.05)
    return mix(roll, 0.35 * burst(rng, 0.5, 300, 2000))


@sound("objects", level=-22)
def fire_burst(rng):
    return (sweep(rng, 0.9, 250, 1100, 500) + noise(rng, 0.9, 70, 250)) * drift(rng, 0.9, 30, 0.5) * decay(0.9, 0.1)


@sound("objects", level=FAINT, loop=True)
def fire_loop(rng):
    crackle = scatter(rng, 4, 45, lambda: burst(rng, 0.015, 1000, 4500, attack=0.001))
    return 0.5 * noise(rng, 4, 70, 400) * drift(rng, 4, 9, 0.6) + 1.5 * crackle


@sound("objects", level=-17)
def explosion(rng):
    return mix(thud(rng, 55, 0.9), sweep(rng, 1.3, 900, 250, 120) * decay(1.3))


@sound("objects", level=QUIET, loop=True)
def rumble_loop(rng):
    return (noise(rng, 3, 45, 200) + 0.1 * noise(rng, 3, 500, 4000)) * drift(rng, 3, 12, 0.7)


@sound("objects", level=-23, variants={"up": "C5 D5 E5 G5 A5 C6 D6 E6", "down": "E6 D6 C6 A5 G5 E5 D5 C5"})
def magic(rng, notes):
    return reverb(rng, phrase(music_box, 0.05, notes, 0.7), 1, 0.4)


@sound("objects", level=-28)
def sparkle(rng):
    return reverb(rng, phrase(music_box, 0.06, "G6 E6 A6 C7", 0.4), 0.7, 0.4)


@sound("objects", level=-23)
def grow(rng):
    return series(0.08, [chirp(0.2, pitch * 0.8, pitch, pitch, pitch) for pitch in (262, 330, 392, 523, 659)])
