"""The list of all sounds. A module in families/ adds to it with the `sound` decorator."""

import dataclasses
import importlib
import pathlib
import typing
import zlib

import numpy as np

# Loudness in LUFS: of the loudest moment for a single sound, of the whole for a loop.
EFFECT = -19
QUIET = -25
FAINT = -30
MUSIC = -25
AMBIENCE = -34


@dataclasses.dataclass
class Sound:
    name: str
    make: typing.Callable
    arguments: tuple
    level: float
    loop: bool

    def synthesise(self):
        # Seeded by name, so that adding a sound changes no other.
        return self.make(np.random.default_rng(zlib.crc32(self.name.encode())), *self.arguments)


_sounds = {}


def sound(folder, level=EFFECT, loop=False, variants=None, name=None):
    """Makes a function of `rng` the sound `folder/name`; the name is the function's unless one is given.

    With `variants`, a list or a dictionary, it is called as `name(rng, variant)` for each, and the sounds are
    `name_1`, `name_2`... or `name_<key>`.
    """
    def add(make):
        if variants is None:
            entries = [("", ())]
        else:
            pairs = variants.items() if isinstance(variants, dict) else enumerate(variants, 1)
            entries = [(f"_{key}", (value,)) for key, value in pairs]
        for suffix, arguments in entries:
            path = f"{folder}/{name or make.__name__}{suffix}"
            if path in _sounds:
                raise ValueError(f"two sounds are named {path}")
            _sounds[path] = Sound(path, make, arguments, level, loop)
        return make
    return add


def all_sounds():
    for module in sorted((pathlib.Path(__file__).parent / "families").glob("*.py")):
        importlib.import_module(f"families.{module.stem}")
    return sorted(_sounds.values(), key=lambda entry: entry.name)
