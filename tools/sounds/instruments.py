"""Instruments, each a function of a frequency and a length, and a few noises that several families share."""

import numpy as np

from synth import burst, chirp, clock, decay, fade, glide, hz, mix, ring, series, tone, wobble


def marimba(frequency, seconds=1):
    return ring(min(seconds, 1.2), frequency, ((1, 1, 1), (4, 0.22, 0.25), (9.2, 0.04, 0.08)))


def music_box(frequency, seconds=2):
    return ring(seconds, frequency, ((1, 1, 1), (2, 0.18, 0.6), (3, 0.06, 0.4), (5.95, 0.05, 0.1)))


def bell(frequency, seconds=1.5):
    return ring(seconds, frequency, ((1, 1, 1), (2, 0.4, 0.7), (3, 0.2, 0.45), (4.17, 0.1, 0.25), (5.43, 0.05, 0.15)))


def harp(frequency, seconds=1):
    return ring(seconds, frequency, [(n, n ** -1.9, n ** -0.6) for n in range(1, 8)], attack=0.005)


def lute(frequency, seconds=0.6):
    return ring(seconds, frequency, [(n, abs(np.sin(n * 0.8)) * n ** -1.3, n ** -0.5) for n in range(1, 10)])


def electric_piano(frequency, seconds=1):
    phase = 2 * np.pi * frequency * clock(seconds)
    return np.sin(phase + 1.1 * np.exp(-4 * clock(seconds)) * np.sin(phase)) * decay(seconds, 0.005)


def blip(frequency, seconds=0.2):
    return ring(seconds, frequency, ((1, 1, 1), (3, 0.25, 0.6), (5, 0.08, 0.4)), attack=0.006)


def bass(frequency, seconds=1):
    return ring(seconds, frequency, ((1, 1, 1), (2, 0.45, 0.7), (3, 0.15, 0.4)), attack=0.012)


def flute(frequency, seconds=1):
    length = seconds + 0.08
    pitch = frequency * wobble(length, 5, 0.004 * np.minimum(clock(length) * 2, 1))
    return 0.5 * fade(tone(pitch, (1, 0.2, 0.09, 0.02)) * glide(length, 1, 0.7), 0.05, 0.13)


def pad(frequency, seconds=2):
    length = seconds + 0.8
    voices = (tone(frequency * wobble(length, rate, 0.002), (1, 0.25, 0.08)) for rate in (0.37, 0.61))
    return 0.5 * fade(sum(voices), 0.6, 0.9)


# How long each instrument rings on after its written length.
SUSTAIN = {marimba: 0.5, music_box: 1, bell: 1.2, harp: 0.9, lute: 0.6, electric_piano: 0.9, blip: 0.3, bass: 0.7}


def play(instrument, frequency, seconds):
    return instrument(frequency, seconds + SUSTAIN.get(instrument, 0))


def phrase(instrument, gap, notes, seconds=1.2):
    """Plays notes such as "C5 E5 G5", `gap` apart."""
    return series(gap, [instrument(hz(note), seconds) for note in notes.split()])


def knock(rng, frequency, seconds=0.16):
    """Wood."""
    body = ring(seconds, frequency, ((1, 1, 1), (2.3, 0.5, 0.6), (3.9, 0.25, 0.35)), attack=0.001)
    return mix(body, 0.3 * burst(rng, 0.025, 500, 3000, attack=0.001))


def clang(frequency, seconds=0.7):
    """Metal."""
    modes = ((1, 1, 1), (1.51, 0.5, 0.8), (2.76, 0.5, 0.6), (4.1, 0.25, 0.35), (5.4, 0.15, 0.2))
    return ring(seconds, frequency, modes, attack=0.001)


def thud(rng, frequency, seconds=0.25):
    """Something heavy on soft ground. The overtones keep it audible on small speakers."""
    body = chirp(seconds, frequency * 1.7, frequency, frequency * 0.8, frequency * 0.7, harmonics=(1, 0.4, 0.15))
    return mix(body, 0.5 * burst(rng, seconds * 0.6, 120, 700))


def droplet(rng, low=400, high=1100):
    frequency = rng.uniform(low, high)
    return chirp(rng.uniform(0.06, 0.13), frequency, frequency * 2.1)


def tweet(rng):
    top = rng.uniform(2200, 3400)
    shape = rng.uniform(0.75, 1.15, 3) * top
    return series(rng.uniform(0.11, 0.17), [fade(tone(glide(0.08, *shape)), 0.02, 0.04)] * rng.integers(2, 5))
