"""Menus and overlays, in C major like the menu theme."""

from catalogue import FAINT, QUIET, sound
from instruments import knock, marimba, music_box, phrase
from synth import burst, chirp, fade, mix, series, sweep

PHRASES = {
    "click": "G5",
    "confirm": "C5 G5",
    "back": "E5 C5",
    "on": "E5 A5",
    "off": "A4 E4",
    "locked": "D4 D4",
    "play": "C5 E5 G5 C6",
}


@sound("ui", level=-23, variants=PHRASES)
def button(rng, notes):
    return phrase(marimba, 0.075, notes, seconds=0.3)


@sound("ui", level=FAINT)
def focus(rng):
    return knock(rng, 1047, 0.07)


@sound("ui", level=FAINT)
def page(rng):
    return fade(sweep(rng, 0.24, 900, 2600), 0.1, 0.12)


@sound("ui", level=QUIET)
def popup(rng):
    return chirp(0.18, 392, 784, 784)


@sound("ui", level=-23)
def toast(rng):
    return phrase(music_box, 0.1, "G5 C6 E6")


@sound("ui", level=-23)
def hint(rng):
    return phrase(music_box, 0.07, "D5 G5 A5 D6")


@sound("ui", level=QUIET)
def shutter(rng):
    return series(0.08, [mix(knock(rng, pitch, 0.05), burst(rng, 0.05, 1500, 4500)) for pitch in (900, 700)])


@sound("ui", level=-21)
def logo(rng):
    return mix(phrase(music_box, 0.16, "C5 E5 G5 E6 C6", 2), 0.6 * phrase(marimba, 0.64, "C4 G3"))
