#!/usr/bin/python3
"""Synthesises the game's sounds into content/sounds/ and measures the files. Needs numpy and vorbis-tools."""

import argparse
import fnmatch
import pathlib
import sys

import catalogue
import mastering

OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "sounds"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("patterns", nargs="*", default=["*"], help='which sounds, such as "dog/bark*"')
    parser.add_argument("--measure", action="store_true", help="only measure the files that are there")
    options = parser.parse_args()

    chosen = [sound for sound in catalogue.all_sounds()
              if any(fnmatch.fnmatch(sound.name, pattern) for pattern in options.patterns)]
    if not chosen:
        parser.error("no sound has such a name")

    all_good = True
    for sound in chosen:
        path = OUTPUT / f"{sound.name}.ogg"
        if not options.measure:
            mastering.write(sound, path)
        line, good = mastering.measure(sound, path)
        print(line if good else f"{line}  BAD", flush=True)
        all_good &= good
    return 0 if all_good else 1


if __name__ == "__main__":
    sys.exit(main())
