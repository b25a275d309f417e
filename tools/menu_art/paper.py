"""Shapes of cut paper, as SVG text. A fill is a colour, or a pair of colours for a gradient from the top down."""

import math
import re
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"
CREAM, INK, GOLD = "#fff3dc", "#3b2f4a", ("#ffe58a", "#f5b93c")


def paint(fill, opacity=1):
    color = fill if isinstance(fill, str) else f"url(#g{fill[0][1:]}{fill[1][1:]})"
    return f'fill="{color}"' + (f' opacity="{opacity:.2g}"' if opacity < 1 else "")


def path(outline, fill, opacity=1):
    return f'<path d="{outline}" {paint(fill, opacity)}/>\n'


def rect(x, y, width, height, fill, radius=0, opacity=1):
    return f'<rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" {paint(fill, opacity)}/>\n'


def oval(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x:.4g}" cy="{y:.4g}" rx="{rx:.4g}" ry="{ry:.4g}" {paint(fill, opacity)}/>\n'


def disc(x, y, radius, fill, opacity=1):
    return oval(x, y, radius, radius, fill, opacity)


def line(outline, color, width):
    style = f'stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"'
    return f'<path d="{outline}" fill="none" {style}/>\n'


def at(x, y, shapes, scale=1, turn=0):
    return f'<g transform="translate({x:.5g} {y:.5g}) rotate({turn:.4g}) scale({scale:.4g})">\n{shapes}</g>\n'


def polar(radius, degrees):
    return f"{radius * math.cos(math.radians(degrees)):.1f} {radius * math.sin(math.radians(degrees)):.1f}"


def silhouette(shapes, color):
    return re.sub(r'(fill|stroke)="(?!none)[^"]*"', rf'\1="{color}"', shapes)


def borrowed(picture):
    """The shapes of one of the game's own pictures."""
    return re.search(r"<svg[^>]*>(.*)</svg>", (CONTENT / picture).read_text(), re.S)[1]


def document(frame, shapes):
    pairs = sorted(set(re.findall(r"url\(#g([0-9a-f]{6})([0-9a-f]{6})\)", shapes)))
    gradients = "".join(
        f'<linearGradient id="g{top}{bottom}" x2="0" y2="1"><stop offset="0" stop-color="#{top}"/>'
        f'<stop offset="1" stop-color="#{bottom}"/></linearGradient>\n'
        for top, bottom in pairs
    )
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{frame}">\n<defs>\n{gradients}</defs>\n{shapes}</svg>\n'
