"""Tuned notes for puzzles: the scale of C major, which suits every world's tune."""

from catalogue import sound
from instruments import bell, clang, marimba, thud
from synth import burst, hz, mix

SCALE = [hz(note) for note in "C5 D5 E5 F5 G5 A5 B5 C6".split()]


@sound("objects", level=-21, variants=SCALE)
def note(rng, frequency):
    return marimba(frequency)


@sound("objects", level=-21, variants=SCALE)
def chime(rng, frequency):
    return bell(frequency, 1.5)


@sound("objects", level=-21, variants={"low": 98, "high": 196})
def drum(rng, frequency):
    return mix(thud(rng, frequency, 0.35), 0.2 * burst(rng, 0.08, 800, 3000))


@sound("objects")
def gong(rng):
    return mix(clang(hz("C3"), 3), 0.5 * bell(hz("G3"), 3))
