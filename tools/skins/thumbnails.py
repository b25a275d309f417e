#!/usr/bin/env python3
"""Draws each skin's thumbnail, content/art/dog/thumbnails/NAME.svg, from the dog's own parts. Needs python3-yaml."""

import re
from pathlib import Path

import yaml

CONTENT = Path(__file__).resolve().parents[2] / "content"
UNITS = 100
FRAME = "-40 -74 80 80"
# Where the portrait differs from the rest pose.
POSE = {"Tongue": {"scale": [1, 1.1]}, "Head": {"rotation": 5}, "Ear": {"rotation": -8}}


def channels(color):
    return [int(color[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def tinted(svg, tint):
    def multiply(match):
        return "#" + "".join(f"{round(min(a * b, 1) * 255):02x}" for a, b in zip(channels(match[0]), channels(tint)))

    return re.sub(r"#[0-9a-f]{6}\b", multiply, svg)


def shapes(picture, prefix):
    """The inside of an SVG file, with ids that no other part has."""
    inside = re.search(r"<svg[^>]*>(.*)</svg>", (CONTENT / picture).read_text(), re.S)[1]
    return re.sub(r'( id="|url\(#)', rf"\g<1>{prefix}-", inside)


def draw(bone, skin):
    bone = bone | POSE.get(bone["name"], {})

    def dressed(table, otherwise):
        entries = skin.get(table, {})
        return entries.get(bone["name"], entries.get(bone.get("tag"), otherwise))

    scale = bone.get("scale", 1)
    width, height = scale if isinstance(scale, list) else (scale, scale)
    picture = dressed("pictures", bone.get("components", {}).get("PictureDrawer", {}).get("picture"))
    svg = tinted(shapes(picture, bone["name"]), dressed("tints", "#ffffff")) if picture else ""
    svg += "".join(draw(child, skin) for child in bone.get("children", []))
    if not svg or width * height == 0:
        return ""
    x, y = bone.get("position", (0, 0))
    place = f"translate({x * UNITS:g} {-y * UNITS:g}) rotate({-bone.get('rotation', 0)}) scale({width} {height})"
    return f'<g transform="{place}">{svg}</g>\n'


def main():
    dog = yaml.safe_load((CONTENT / "templates/hero/dog.yaml").read_text())
    for file in sorted((CONTENT / "Resources/Skins").glob("*.yaml")):
        skin = yaml.safe_load(file.read_text()).get("components", {}).get("Skeleton", {})
        skin["tints"] = dog["components"]["Skeleton"]["tints"] | skin.get("tints", {})
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{FRAME}">\n{draw(dog, skin)}</svg>\n'
        (CONTENT / f"art/dog/thumbnails/{file.stem.lower()}.svg").write_text(svg)


if __name__ == "__main__":
    main()
