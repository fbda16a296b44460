#!/usr/bin/env python3
"""Draws the flags of the language panel into assets/Art/Menu/flag_<code>.svg.

    tools/make_flags.py

Each flag is a sticker in the game's style: a white rounded frame over a darker lip and a soft
shadow, the flag inside with rounded corners. English uses the United Kingdom's flag and "cs",
which is simplified Chinese in this game, China's. The colours are the flags' own, a little
brighter to sit with the rest of the art; the stars and crosses are placed on the flags'
official grids. The picture renderer knows no clip paths, so everything inside the frame is
drawn within the flag's rectangle and a white stroke over its edge rounds the corners.
"""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Art" / "Menu"

# The flag's own rectangle inside the 300 x 216 picture; the frame's stroke hides 8 px of it.
X, Y, W, H = 20, 14, 260, 172

RED = "#E4263B"
WHITE = "#FFFFFF"


def rect(x, y, w, h, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'


def polygon(points, fill):
    text = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{text}" fill="{fill}"/>'


def bands(colours, vertical):
    """Equal stripes, left to right or top to bottom."""
    size = (W if vertical else H) / len(colours)
    shapes = []
    for i, colour in enumerate(colours):
        if vertical:
            shapes.append(rect(i * size, 0, size, H, colour))
        else:
            shapes.append(rect(0, i * size, W, size, colour))
    return shapes


def diagonal_band(half_width, rising):
    """The band of a corner-to-corner diagonal, cut to the flag's rectangle."""
    slope = H / W
    offset = half_width * math.hypot(W, H) / W
    falling = [(0, 0), (offset / slope, 0), (W, H - offset), (W, H), (W - offset / slope, H),
               (0, offset)]
    if not rising:
        return falling
    return [(x, H - y) for x, y in falling]


def star(cx, cy, radius, towards=None):
    """A five-pointed star; its top point aims at `towards` when given, else straight up."""
    angle = -math.pi / 2
    if towards:
        angle = math.atan2(towards[1] - cy, towards[0] - cx)
    inner = radius * 0.382
    points = []
    for i in range(10):
        r = radius if i % 2 == 0 else inner
        a = angle + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def united_kingdom():
    blue = "#1F4FB0"
    shapes = [rect(0, 0, W, H, blue)]
    for rising in (False, True):
        shapes.append(polygon(diagonal_band(H / 10, rising), WHITE))
    for rising in (False, True):
        shapes.append(polygon(diagonal_band(H / 30, rising), RED))
    white_cross, red_cross = H / 3, H / 5
    shapes += [rect((W - white_cross) / 2, 0, white_cross, H, WHITE),
               rect(0, (H - white_cross) / 2, W, white_cross, WHITE),
               rect((W - red_cross) / 2, 0, red_cross, H, RED),
               rect(0, (H - red_cross) / 2, W, red_cross, RED)]
    return shapes


def spain():
    gold, dark = "#FFC72C", "#B5172B"
    cx, cy = W * 0.3, H / 2
    shield = (f'<path d="M{cx - 22:g} {cy - 20:g} H{cx + 22:g} V{cy + 6:g} '
              f'A22 22 0 0 1 {cx - 22:g} {cy + 6:g} Z" fill="{dark}" stroke="#E0A100" '
              f'stroke-width="5" stroke-linejoin="round"/>')
    crown = (f'<path d="M{cx - 18:g} {cy - 26:g} L{cx - 20:g} {cy - 40:g} L{cx - 9:g} '
             f'{cy - 33:g} L{cx:g} {cy - 44:g} L{cx + 9:g} {cy - 33:g} L{cx + 20:g} {cy - 40:g} '
             f'L{cx + 18:g} {cy - 26:g} Z" fill="#E0A100" stroke-linejoin="round"/>')
    return [rect(0, 0, W, H / 4, RED), rect(0, H / 4, W, H / 2, gold),
            rect(0, 3 * H / 4, W, H / 4, RED), shield, crown]


def portugal():
    green, gold, blue = "#168A3E", "#FFD23F", "#1F4FB0"
    split = W * 2 / 5
    cx, cy = split, H / 2
    shapes = [rect(0, 0, split, H, green), rect(split, 0, W - split, H, RED),
              f'<circle cx="{cx:g}" cy="{cy:g}" r="42" fill="none" stroke="{gold}" '
              f'stroke-width="9"/>',
              f'<path d="M{cx - 42:g} {cy:g} H{cx + 42:g}" stroke="{gold}" stroke-width="6"/>',
              f'<path d="M{cx - 20:g} {cy - 24:g} H{cx + 20:g} V{cy + 4:g} '
              f'A20 20 0 0 1 {cx - 20:g} {cy + 4:g} Z" fill="{WHITE}" stroke="{RED}" '
              f'stroke-width="6" stroke-linejoin="round"/>']
    for dx, dy in ((0, -12), (-10, -2), (0, -2), (10, -2), (0, 8)):
        shapes.append(f'<circle cx="{cx + dx:g}" cy="{cy + dy:g}" r="4" fill="{blue}"/>')
    return shapes


def sweden():
    blue, yellow = "#1467C8", "#FECC02"
    # The cross on a 16 x 10 grid: 5 + 2 + 9 across, 4 + 2 + 4 down.
    return [rect(0, 0, W, H, blue), rect(W * 5 / 16, 0, W * 2 / 16, H, yellow),
            rect(0, H * 4 / 10, W, H * 2 / 10, yellow)]


def china():
    yellow = "#FFDE00"
    # The stars on a 30 x 20 grid: the large one centred at (5, 5) with radius 3, the small ones
    # with radius 1, each pointing at the large one's centre.
    ux, uy = W / 30, H / 20
    big = (5 * ux, 5 * uy)
    shapes = [rect(0, 0, W, H, "#E8262E"), polygon(star(big[0], big[1], 3 * uy), yellow)]
    for gx, gy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        shapes.append(polygon(star(gx * ux, gy * uy, uy, towards=big), yellow))
    return shapes


FLAGS = {
    "en": ("United Kingdom", united_kingdom),
    "es": ("Spain", spain),
    "fr": ("France", lambda: bands(["#2456C8", WHITE, "#EF3340"], vertical=True)),
    "pt": ("Portugal", portugal),
    "it": ("Italy", lambda: bands(["#1EA04A", WHITE, RED], vertical=True)),
    "de": ("Germany", lambda: bands(["#26272E", RED, "#FFC52E"], vertical=False)),
    "sv": ("Sweden", sweden),
    "ru": ("Russia", lambda: bands([WHITE, "#1C53C9", RED], vertical=False)),
    "cs": ("China", china),
}


def sticker(country, shapes):
    inside = "\n    ".join(shapes)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="300" height="216" viewBox="0 0 300 216">
  <!-- The flag of {country} as a sticker: white frame over a lip, drawn by tools/make_flags.py. -->
  <rect x="8" y="12" width="284" height="198" rx="30" fill="#2B2D42" opacity="0.12"/>
  <rect x="8" y="8" width="284" height="198" rx="30" fill="#B9C6DE"/>
  <rect x="8" y="2" width="284" height="196" rx="30" fill="#FFFFFF"/>
  <g transform="translate({X} {Y})">
    {inside}
  </g>
  <rect x="{X}" y="{Y}" width="{W}" height="{H}" rx="18" fill="none" stroke="#FFFFFF" stroke-width="16"/>
  <rect x="{X + 8}" y="{Y + 8}" width="{W - 16}" height="{H - 16}" rx="10" fill="none" stroke="#2B2D42" stroke-opacity="0.22" stroke-width="3"/>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for code, (country, draw) in FLAGS.items():
        (OUT / f"flag_{code}.svg").write_text(sticker(country, draw()), encoding="utf-8")
    print(f"make_flags.py: {len(FLAGS)} flags written to {OUT}")


if __name__ == "__main__":
    main()
