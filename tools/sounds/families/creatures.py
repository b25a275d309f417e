"""Everyone but the dog."""

from catalogue import QUIET, sound
from instruments import blip, knock, tweet
from synth import burst, drift, fade, glide, hz, mix, noise, reverb, series, tone, voice, wobble

SPEAKERS = {"tiny": 700, "small": 420, "medium": 230, "big": 110}


def syllable(seconds, pitches, mouths):
    return fade(voice(glide(seconds, *pitches), glide(seconds, *mouths)), 0.02, seconds / 2)


def babble(rng, pitch):
    return series(0.15, [syllable(0.14, pitch * rng.uniform(0.85, 1.25, 2), rng.uniform(350, 900, 2)) for _ in range(4)])


@sound("objects", level=-23, variants={f"{size}_{n}": pitch for size, pitch in SPEAKERS.items() for n in (1, 2)})
def talk(rng, pitch):
    return babble(rng, pitch)


@sound("objects", level=-22, variants={"small": 520, "big": 150})
def laugh(rng, pitch):
    return series(0.17, [syllable(0.13, (pitch * fall, pitch * fall * 0.85), (850, 700))
                         for fall in (1.2, 1.15, 1.05, 0.97, 0.9)])


@sound("objects", level=-22, variants={"small": 560, "big": 170})
def ouch(rng, pitch):
    return syllable(0.45, (pitch, pitch * 1.3, pitch * 0.9, pitch * 0.6), (900, 700, 350))


@sound("objects", variants={"growl": (0.8, 70, 450), "roar": (1.3, 105, 800)})
def beast(rng, shape):
    seconds, pitch, mouth = shape
    throat = glide(seconds, 0.8, 1.15, 1, 0.7) * pitch * drift(rng, seconds, 50, 0.12)
    sung = voice(throat, glide(seconds, 350, mouth, mouth, 350)) + 0.3 * noise(rng, seconds, 200, 1200)
    return fade(sung * wobble(seconds, 27, 0.45), 0.1, 0.35)


@sound("objects", level=QUIET, variants=(1, 2))
def robot(rng, _):
    return series(0.09, [blip(hz(note), 0.12) for note in rng.choice(["C5", "E5", "G5", "A5", "D6", "G4"], 6)])


@sound("objects", level=-28, variants=(1, 2))
def bird(rng, _):
    return tweet(rng)


@sound("objects", level=QUIET)
def owl(rng):
    return series(0.4, [fade(tone(glide(seconds, 370, 400, 350), (1, 0.08)), 0.06, 0.15) for seconds in (0.25, 0.55)])


@sound("objects", level=QUIET)
def frog(rng):
    return series(0.2, [syllable(0.16, (pitch, pitch * 1.3), (550, 800)) * wobble(0.16, 45, 1) for pitch in (150, 180)])


@sound("objects", level=-27)
def gull(rng):
    return series(0.33, [syllable(0.28, (900, 1350, 1150, 850), (1400, 1100)) * 0.8 ** n for n in range(3)])


@sound("objects", level=-25)
def cluck(rng):
    # Two short, throaty clucks and a rising squawk.
    clucks = [syllable(0.07, (pitch, pitch * 0.8), (700, 500)) for pitch in (520, 480)]
    return series(0.11, clucks + [syllable(0.22, (560, 820, 700), (900, 1200))])


@sound("objects", level=-23)
def whale(rng):
    return reverb(rng, fade(voice(glide(1.8, 147, 262, 294, 196), 400, 0.15), 0.4, 0.7), 1.5, 0.5)


@sound("objects", level=QUIET)
def squeak(rng):
    return series(0.13, [fade(tone(glide(0.1, 1500, 2200, 1800), (1, 0.15)), 0.02, 0.04)] * 2)


@sound("objects", level=QUIET)
def ghost(rng):
    return reverb(rng, fade(tone(glide(1.3, 330, 494, 440, 294) * wobble(1.3, 6, 0.025), (1, 0.1)), 0.3, 0.5), 1.2, 0.5)


@sound("objects", level=-23)
def munch(rng):
    return series(0.2, [mix(burst(rng, 0.13, 500, 2500), knock(rng, pitch, 0.1)) for pitch in (200, 170, 190)])


@sound("objects", level=-23)
def gulp(rng):
    return fade(tone(glide(0.25, 300, 130, 380), (1, 0.3)), 0.02, 0.08)
