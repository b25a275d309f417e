"""Ruvek's voice and paws."""

from catalogue import FAINT, QUIET, sound
from instruments import droplet, thud
from synth import burst, decay, delay, drift, fade, glide, mix, noise, reverb, series, sweep, tone, voice, wobble


def woof(rng, pitch, seconds=0.17):
    throat = glide(seconds, 0.75, 1.15, 1.05, 0.8, 0.62) * pitch * drift(rng, seconds, 120, 0.07)
    sung = voice(throat, glide(seconds, 500, 950, 850, 450), 0.8) * drift(rng, seconds, 200, 0.5)
    return fade((sung + 0.22 * noise(rng, seconds, 500, 2200)) * glide(seconds, 0.8, 1, 0.55, 0.1), 0.008, 0.04)


def whine(seconds, *pitches):
    return fade(voice(glide(seconds, *pitches) * wobble(seconds, 9, 0.015), 800, 0.2), 0.03, seconds / 2)


@sound("dog", variants=(430, 480, 390))
def bark(rng, pitch):
    return reverb(rng, woof(rng, pitch), 0.35, 0.12)


@sound("dog")
def bark_double(rng):
    return reverb(rng, series(0.22, [woof(rng, 430), woof(rng, 490)]), 0.35, 0.12)


@sound("dog", level=-22, variants=((380, 450), (470, 410, 360), (350, 350, 480), (500, 390), (400, 460, 400, 340)))
def talk(rng, pitches):
    return series(0.14, [woof(rng, pitch, 0.12) for pitch in pitches])


@sound("dog", level=-34, variants=(190, 220, 170, 205))
def step(rng, pitch):
    return mix(thud(rng, pitch, 0.07), 0.25 * burst(rng, 0.06, 900, 3000))


@sound("dog", level=QUIET, variants=(330, 370, 415))
def jump(rng, pitch):
    hop = voice(glide(0.14, pitch, pitch * 1.7), glide(0.14, 450, 750), 0.25)
    return fade(hop + 0.15 * sweep(rng, 0.14, 700, 2000), 0.012, 0.09)


@sound("dog", level=QUIET, variants=(125, 140))
def land(rng, pitch):
    return mix(thud(rng, pitch, 0.16), delay(0.045, 0.6 * thud(rng, pitch * 1.2, 0.12)))


@sound("dog", level=FAINT, variants=(3, 5))
def sniff(rng, breaths):
    inward = [fade(sweep(rng, 0.08, 1700, 3200), 0.04, 0.03) for _ in range(breaths)]
    return series(0.14, inward + [delay(0.1, 0.7 * burst(rng, 0.25, 600, 1800, attack=0.02))])


@sound("dog", level=FAINT)
def pant(rng):
    return series(0.15, [fade(sweep(rng, 0.13, *colour), 0.04, 0.07) for colour in [(1100, 900), (1300, 1600)] * 3])


@sound("dog", level=-22, variants=(523, 587))
def howl(rng, pitch):
    throat = glide(1.7, 0.62, 1, 1, 1, 1, 0.94, 0.72) * pitch * wobble(1.7, 5.5, 0.008)
    return reverb(rng, fade(voice(throat, glide(1.7, 900, 600, 480, 430, 400), 0.35), 0.12, 0.5), 1, 0.2)


@sound("dog", level=QUIET, variants=(640, 720))
def yawn(rng, pitch):
    sung = voice(glide(0.9, 0.55, 0.8, 1, 0.7, 0.42) * pitch, glide(0.9, 450, 950, 900, 400))
    return mix(fade(sung + 0.12 * noise(rng, 0.9, 700, 2000), 0.3, 0.25), delay(0.9, 0.3 * thud(rng, 300, 0.05)))


@sound("dog", level=QUIET, variants=(820, 930))
def whimper(rng, pitch):
    return series(0.27, [whine(0.2, pitch, pitch * 1.15, pitch * 0.9), whine(0.35, pitch, pitch * 1.2, pitch * 0.8)])


@sound("dog", level=-21, variants=(900, 1020, 800))
def hurt(rng, pitch):
    yelp = voice(glide(0.3, 0.7, 1.2, 1, 0.75, 0.6) * pitch, glide(0.3, 1100, 600)) * decay(0.3, 0.015)
    return mix(yelp, delay(0.22, 0.25 * whine(0.35, pitch * 0.85, pitch * 0.55)))


@sound("dog", level=-21)
def drown(rng):
    gurgle = fade(voice(glide(0.8, 560, 430, 260), 450, 0.1) * wobble(0.8, 16, 0.8), 0.02, 0.5)
    return mix(0.5 * gurgle, series(0.09, [droplet(rng, 250, 600) * 0.88 ** n for n in range(12)]))


@sound("dog", level=-33, loop=True)
def snore(rng):
    inward = fade(voice(glide(1, 70, 88), 420, 0.2) + 0.2 * noise(rng, 1, 300, 1000), 0.6, 0.3)
    outward = fade(0.08 * tone(glide(0.9, 1150, 800)) + 0.2 * sweep(rng, 0.9, 1400, 700), 0.2, 0.6)
    return mix(inward, delay(1.3, outward), 0.003 * noise(rng, 3, 300, 1000))


@sound("dog", level=FAINT)
def pee(rng):
    return fade(series(0.03, [droplet(rng, 900, 2000) * rng.random() for _ in range(32)]), 0.15, 0.4)


@sound("dog", level=QUIET)
def backflip(rng):
    return fade(sweep(rng, 0.5, 500, 1800, 700) + 0.4 * tone(glide(0.5, 392, 784, 523)), 0.15, 0.25)
