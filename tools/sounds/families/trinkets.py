"""Small things that are fed to something: coins for a piggy bank, flies for a frog."""

from catalogue import FAINT, sound
from synth import hz, mix, noise, ring, series, steady, wobble


@sound("objects", level=-22)
def coin_drop(rng):
    """A coin tumbling into a clay belly: two bright strikes, then a dull one."""
    strike = ((1, 1, 1), (2.4, 0.5, 0.5), (5.3, 0.3, 0.3))
    inside = ((1, 1, 1), (1.8, 0.4, 0.6))
    return series(0.07, [ring(0.3, hz("E6"), strike), 0.6 * ring(0.3, hz("B6"), strike), 0.5 * ring(0.35, hz("E4"), inside)])


@sound("objects", level=FAINT, loop=True)
def buzz_loop(rng):
    """Wings of a few flies, beating a little out of step."""
    wings = mix(*(steady(4, pitch, (1, 0.5, 0.3, 0.15)) * wobble(4, rate, 0.5) for pitch, rate in ((196, 3), (220, 2), (247, 5))))
    return mix(wings, 0.2 * noise(rng, 4, 300, 1500))
