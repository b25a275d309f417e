"""The menu theme and a tune for each world. All keep to the white keys, so that tuned effects fit any of them.

A melody has one sign for each half beat: a note, "." to hold it, or "_" for a rest. A chord is named by its root.
An accompaniment picks the chord's notes by number, from 0 for the root upwards.
"""

import dataclasses
import typing

from catalogue import MUSIC, sound
from instruments import bass, bell, blip, electric_piano, flute, harp, knock, lute, marimba, music_box, pad, play
from synth import burst, circle, hz, pan, reverb

WHITE_KEYS = [f"{letter}{octave}" for octave in range(2, 7) for letter in "CDEFGAB"]


@dataclasses.dataclass
class Tune:
    tempo: int
    lead: typing.Callable
    second: typing.Callable
    backing: typing.Callable
    pattern: str
    verse: tuple
    bridge: tuple
    drums: str = ""
    room: float = 0.3


TUNES = {
    "menu": Tune(
        96, music_box, flute, harp, "0 2 3 4 3 2",
        ("C A F G C A G C", "E5 . G5 . C6 . | A5 . . . E5 . | F5 . A5 . G5 F5 | D5 . . . . . |"
                            "E5 . G5 . C6 . | E6 . . D6 C6 . | B5 . G5 . D6 . | C6 . . . . ."),
        ("F C D A F C D G", "A5 . . . C6 . | G5 . . . E5 . | F5 . E5 . D5 . | E5 . . . . . |"
                            "A5 . . B5 C6 . | G5 . E5 . C5 . | D5 . F5 . A5 . | G5 . . . . .")),
    "forest": Tune(
        100, marimba, flute, harp, "0 _ 2 3 _ 2 4 2",
        ("C C F G C A G C", "G4 . C5 . E5 . D5 C5 | E5 . G5 . . . _ _ | A5 . G5 . F5 . C5 . | D5 . . . _ _ _ _ |"
                            "G4 . C5 . E5 . D5 C5 | E5 . A5 . . . G5 E5 | D5 . G5 . D5 . B4 . | C5 . . . _ _ _ _"),
        ("F C D G F C D G", "A5 . . . F5 . A5 . | G5 . . . E5 . . . | F5 . E5 . D5 . A4 . | B4 . D5 . . . _ _ |"
                            "C5 . F5 . A5 . C6 . | G5 . . . E5 . C5 . | D5 . . E5 F5 . A5 . | G5 . . . . . _ _"),
        drums="__s___s_"),
    "ocean": Tune(
        78, electric_piano, marimba, harp, "0 2 4 5 4 2",
        ("F C F C D A G C", "A5 . . . G5 A5 | E5 . . . . . | C5 . F5 . A5 . | G5 . . . . . |"
                            "F5 . . . E5 D5 | E5 . . . C5 . | D5 . . . B4 . | C5 . . . . ."),
        ("A E F C D E F G", "C6 . . B5 A5 . | G5 . . . E5 . | A5 . . G5 F5 . | E5 . . . . . |"
                            "D5 . F5 . A5 . | B5 . . . G5 . | A5 . C6 . A5 . | G5 . . . . ."), room=0.5),
    "fairytale": Tune(
        112, music_box, flute, harp, "0 _ 3 _ 4 _",
        ("F G E A F G C C", "C6 . A5 . F5 . | B5 . . . D6 . | B5 . G5 . E5 . | A5 . . . C6 . |"
                            "A5 . G5 A5 C6 . | D6 . B5 . G5 . | E6 . . D6 C6 . | G5 . . . . ."),
        ("A E F C D A D G", "E5 . A5 . B5 C6 | B5 . . . G5 . | A5 . F5 . A5 . | G5 . . . E5 . |"
                            "F5 . . E5 D5 . | E5 . A5 . C6 . | A5 . . . F5 . | D5 . . . . ."), room=0.45),
    "electricity": Tune(
        108, blip, electric_piano, blip, "0 3 2 3 0 4 2 3",
        ("A A F G A A F E", "A4 . _ C5 E5 . _ _ | D5 E5 . C5 A4 . _ _ | A4 . _ C5 F5 . E5 . | D5 . . . _ _ _ _ |"
                            "A4 . _ C5 E5 . A5 . | G5 E5 . D5 E5 . _ _ | F5 . E5 . C5 . A4 . | B4 . . . _ _ _ _"),
        ("F G C A D A F G", "A5 . . . . . F5 . | G5 . . . D5 . . . | E5 . G5 . C6 . B5 . | A5 . . . . . _ _ |"
                            "F5 . . . A5 . F5 . | E5 . . . C5 . . . | C5 . F5 . A5 . . . | G5 . . . D5 . . ."),
        drums="w_s_w_ss"),
    "castle": Tune(
        84, flute, bell, lute, "0 _ 2 3 2 _",
        ("D C D A F C A D", "D5 . . E5 F5 . | E5 . C5 . G4 . | A4 . D5 . F5 . | E5 . . . _ _ |"
                            "F5 . . G5 A5 . | G5 . E5 . C5 . | E5 . . D5 C5 . | D5 . . . _ _"),
        ("F G D A F G A A", "A5 . . . F5 . | B5 . . . G5 . | A5 . F5 . D5 . | E5 . . . . . |"
                            "C5 . F5 . A5 . | G5 . . . D5 . | E5 . C5 . B4 . | A4 . . . . ."),
        drums="w___s_", room=0.45),
    "factory": Tune(
        104, marimba, electric_piano, lute, "0 _ 3 2 _ 2 3 _",
        ("A A D D A A E A", "E5 _ E5 _ C5 A4 _ C5 | E5 _ G5 E5 _ _ _ _ | F5 _ F5 _ D5 A4 _ D5 | F5 _ A5 F5 _ _ _ _ |"
                            "E5 _ E5 _ C5 A4 _ C5 | E5 _ A5 _ G5 E5 _ _ | G5 _ E5 _ B4 _ D5 _ | A4 . _ _ _ _ _ _"),
        ("F G A A F G E E", "C5 . . F5 . . A5 . | G5 . . D5 . . B4 . | C5 . E5 . A5 . . . | _ _ G5 . E5 . . . |"
                            "A5 . . F5 . . C5 . | D5 . . G5 . . B5 . | G5 . . . E5 . . . | B4 . . . _ _ _ _"),
        drums="w_sww_s_", room=0.2),
    "mars": Tune(
        88, bell, flute, electric_piano, "0 _ 2 _ 4 _ 5 _",
        ("F G F G A G F F", "C5 . . . A5 . . . | B5 . . . . . G5 . | A5 . . . E5 . . . | D5 . . . . . . . |"
                            "E5 . . . C6 . . . | B5 . . . D5 . . . | E5 . . . F5 . A5 . | C5 . . . . . . ."),
        ("D A E F D A G G", "A5 . . . . . F5 . | E5 . . . . . _ _ | G5 . . . B5 . . . | A5 . . . . . _ _ |"
                            "F5 . . . D5 . . . | E5 . . . A5 . . . | B5 . . . G5 . . . | D5 . . . . . _ _"), room=0.6),
}


def chord_note(root, number, octave):
    """The frequency of a triad's note. Roots above E lie an octave lower, to keep the chords close together."""
    key = WHITE_KEYS.index(f"{root}{octave - (root in 'FGAB')}")
    return hz(WHITE_KEYS[key + 7 * (number // 3) + 2 * (number % 3)])


def melody_notes(melody):
    """Yields (start, frequency, length), counted in half beats."""
    signs = melody.replace("|", " ").split()
    for start, sign in enumerate(signs):
        if sign not in "._":
            length = 1
            while signs[start + length:start + length + 1] == ["."]:
                length += 1
            yield start, hz(sign), length


def accompany(rng, tune, root, step):
    """Yields (start in half beats, stereo signal) for one bar."""
    pattern = tune.pattern.split()
    bar = len(pattern) * step
    yield 0, pan(0.4 * play(bass, chord_note(root, 0, 3), bar), 0)
    for number, side in enumerate((-0.6, 0.6, 0)):
        yield 0, pan(0.06 * pad(chord_note(root, number, 4), bar), side)
    for start, sign in enumerate(pattern):
        if sign != "_":
            pluck = play(tune.backing, chord_note(root, int(sign), 4), 2 * step)
            yield start, pan(rng.uniform(0.2, 0.28) * pluck, -0.4)
    for start, sign in enumerate(tune.drums):
        if sign == "w":
            yield start, pan(0.14 * knock(rng, hz("A3"), 0.1), 0.2)
        elif sign == "s":
            yield start, pan(0.05 * burst(rng, 0.09, 3000, 6000, attack=0.015), 0.5)


def compose(rng, tune):
    step = 30 / tune.tempo
    steps_in_bar = len(tune.pattern.split())
    # The last verse has only the first note of each bar: a breath before the tune comes round again.
    sections = ((tune.verse, tune.lead, False), (tune.bridge, tune.second, False), (tune.verse, tune.second, True))
    events, offset = [], 0
    for (chords, melody), instrument, sparse in sections:
        for start, frequency, length in melody_notes(melody):
            if not sparse or start % steps_in_bar == 0:
                note = play(instrument, frequency, (steps_in_bar - 1 if sparse else length) * step)
                events.append((offset + start, pan(note * rng.uniform(0.42, 0.5) * (0.6 if sparse else 1), 0.2)))
        for root in chords.split():
            events += [(offset + start, signal) for start, signal in accompany(rng, tune, root, step)]
            offset += steps_in_bar
    lead_in = 0.05
    dry = circle(offset * step, ((lead_in + start * step, signal) for start, signal in events))
    return reverb(rng, dry, 2.2, tune.room, loop=True)


for world, world_tune in TUNES.items():
    sound("music", level=MUSIC, loop=True, name=world)(lambda rng, tune=world_tune: compose(rng, tune))
