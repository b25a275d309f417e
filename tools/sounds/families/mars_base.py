"""The inside of the base on Mars: the hum of its air plant, vents that sigh now and then, and soft panel beeps."""

from catalogue import AMBIENCE, sound
from families.ambience import SECONDS, air, distant, drone, any_note
from instruments import blip
from synth import burst


@sound("ambience", level=AMBIENCE, loop=True)
def mars_base(rng):
    vents = distant(rng, 4, lambda: burst(rng, 1.2, 300, 900, attack=0.4), echo=0.8)
    beeps = distant(rng, 9, lambda: blip(any_note(rng, "G5 C6 E6"), 0.12), echo=0.5)
    return 0.3 * air(rng, 80, 260, 0.3) + 0.2 * drone(rng, "G2", (1, 0.4, 0.15)) + 0.25 * vents + 0.2 * beeps
