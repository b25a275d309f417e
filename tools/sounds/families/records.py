"""The records on the workshop's gramophone: three short tunes beside the world's own, for the dog to change between."""

from catalogue import MUSIC, sound
from families.music import Tune, compose
from instruments import bell, blip, electric_piano, flute, harp, lute, marimba, music_box

RECORDS = {
    # A bouncy one in even eighths.
    "record_swing": Tune(
        126, marimba, blip, lute, "0 2 1 2 0 2 1 2",
        ("C A D G C A D G", "E5 . G5 E5 C5 . D5 E5 | C5 . A4 . _ _ E5 . | F5 . A5 F5 D5 . E5 F5 | G5 . . . _ _ _ _ |"
                            "E5 . G5 E5 C5 . D5 E5 | C5 . A4 . _ _ C5 . | D5 . F5 . E5 . D5 . | B4 . . . _ _ _ _"),
        ("F C F G F C D G", "A5 . . . F5 . C5 . | G5 . . . E5 . C5 . | A5 . C6 . A5 . F5 . | G5 . . . . . _ _ |"
                            "A5 . . . F5 . C5 . | G5 . . . E5 . C5 . | D5 . F5 . A5 . F5 . | G5 . . . . . _ _"),
        drums="w_s_w_s_", room=0.2),
    # Three to a bar, slow and sweet.
    "record_waltz": Tune(
        90, music_box, flute, harp, "0 2 3",
        ("C G A F C G F C", "E5 . G5 | D5 . . | C5 . E5 | A4 . . |"
                            "G4 . C5 | D5 . B4 | A4 . F5 | E5 . ."),
        ("F C G C F C G C", "A5 . F5 | G5 . E5 | D5 . B4 | C5 . . |"
                            "F5 . A5 | G5 . E5 | D5 . G5 | E5 . ."), room=0.5),
    # A walking bass and a bell on top.
    "record_boogie": Tune(
        116, bell, electric_piano, lute, "0 1 2 3 2 1",
        ("A A D A E D A E", "A5 . C6 . A5 _ | E5 . . . _ _ | D5 . F5 . A5 . | C6 . A5 . _ _ |"
                            "B5 . . . G5 . | A5 . F5 . D5 . | E5 . C5 . A4 . | B4 . . . _ _"),
        ("D D A A E D A A", "F5 . A5 . D6 . | C6 . . . A5 . | E5 . A5 . C6 . | A5 . . . _ _ |"
                            "G5 . B5 . E5 . | F5 . D5 . A4 . | C5 . E5 . A5 . | A5 . . . . ."),
        drums="w_sw_s", room=0.25),
}

for record, record_tune in RECORDS.items():
    sound("music", level=MUSIC, loop=True, name=record)(lambda rng, tune=record_tune: compose(rng, tune))
