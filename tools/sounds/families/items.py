"""What the player collects and achieves."""

from catalogue import sound
from instruments import bell, flute, harp, knock, marimba, music_box, pad, phrase
from synth import delay, mix, reverb


@sound("items")
def bone(rng):
    return reverb(rng, mix(0.5 * knock(rng, 784, 0.08), phrase(marimba, 0.07, "G5 C6 E6", 0.5)), 0.6, 0.2)


@sound("items")
def bulb(rng):
    return reverb(rng, phrase(bell, 0.09, "A5 E6"), 0.8, 0.2)


@sound("items")
def skin(rng):
    return reverb(rng, phrase(music_box, 0.07, "C5 E5 G5 A5 C6 E6 G6"), 1, 0.3)


@sound("items", level=-22)
def checkpoint(rng):
    return reverb(rng, phrase(harp, 0.1, "G4 C5 D5 G5", 1.5), 1, 0.25)


@sound("items")
def success(rng):
    return reverb(rng, mix(phrase(marimba, 0.11, "C5 E5 G5"), delay(0.33, phrase(bell, 0.01, "E5 C6"))), 0.9, 0.2)


@sound("items", level=-22)
def failure(rng):
    return phrase(marimba, 0.17, "E4 D4 A3", 0.7)


@sound("items")
def win(rng):
    run = mix(phrase(marimba, 0.15, "G4 C5 E5 G5 E5 G5 A5 B5"), 0.7 * phrase(harp, 0.3, "C3 G3 F3 G3"))
    chord = mix(phrase(flute, 0, "C6", 1), 0.5 * phrase(harp, 0.04, "C3 G3 E4 C5 G5", 2.4),
                0.2 * phrase(pad, 0, "C4 E4 G4", 1))
    return reverb(rng, mix(run, delay(1.2, chord)), 1.4, 0.25)


@sound("items", level=-22)
def game_over(rng):
    return reverb(rng, mix(phrase(music_box, 0.3, "E5 D5 C5 B4 A4"), delay(1.2, phrase(harp, 0.05, "A2 E3 C4"))), 1.2, 0.3)
