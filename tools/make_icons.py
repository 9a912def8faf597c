#!/usr/bin/env python3
"""Draws the two 32 x 32 icons in the standard 16-colour palette and writes them as XPM.

window.xpm is the swirl shown in the title bar; algebrino.xpm is the program's icon, the same
swirl with a black 16 x 16 square in the middle carrying a thin magenta 4, also written as
algebrino.ico (16 colours, no transparent pixel) for a Windows build. Run it from the
project's root: python3 tools/make_icons.py
"""
import math
import pathlib
import struct

PALETTE = {  # the standard 16 colours, one XPM character each
    "0": "#000000", "1": "#800000", "2": "#008000", "3": "#808000",
    "4": "#000080", "5": "#800080", "6": "#008080", "7": "#C0C0C0",
    "8": "#808080", "9": "#FF0000", "a": "#00FF00", "b": "#FFFF00",
    "c": "#0000FF", "d": "#FF00FF", "e": "#00FFFF", "f": "#FFFFFF",
}
# Along the diagonal, from the upper left to the lower right.
BANDS = ["9", "d", "5", "f", "c", "e", "b", "a", "2", "6"]
WIDTHS = [1.6, 1.3, 1.1, 0.6, 1.0, 1.0, 1.2, 1.0, 0.9, 1.3]  # red gets its share of the corner


def swirl():
    pixels = []
    for y in range(32):
        row = []
        for x in range(32):
            # The diagonal position, bent by a turn around the centre so the bands swirl.
            dx, dy = x - 15.5, y - 15.5
            radius = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            t = (x + y) / 62.0 + 0.11 * math.sin(2 * angle + radius / 2.5)
            position = t * sum(WIDTHS)
            band = 0
            while band < len(BANDS) - 1 and position > WIDTHS[band]:
                position -= WIDTHS[band]
                band += 1
            row.append(BANDS[band])
        pixels.append(row)
    return pixels


def with_four(pixels):
    pixels = [row[:] for row in pixels]
    for y in range(8, 24):
        for x in range(8, 24):
            pixels[y][x] = "0"
    # A thin 4: the upright, the slanted stroke and the bar, one pixel wide.
    for y in range(10, 22):
        pixels[y][18] = "d"
    for i in range(8):
        pixels[10 + i][18 - i] = "d"
    for x in range(11, 22):
        pixels[17][x] = "d"
    return pixels


def xpm(name, pixels):
    lines = ["/* XPM */", f"static const char *{name}[] = {{", '"32 32 16 1",']
    lines += [f'"{key} c {value}",' for key, value in PALETTE.items()]
    lines += [f'"{"".join(row)}",' for row in pixels]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    return "\n".join(lines) + "\n"


def ico(pixels):
    """A one-image ICO: a 4-bit bitmap with the 16-colour palette, and an empty AND mask."""
    keys = list(PALETTE)
    palette = b"".join(bytes([int(v[5:7], 16), int(v[3:5], 16), int(v[1:3], 16), 0]) for v in PALETTE.values())
    rows = b""
    for row in reversed(pixels):  # bottom-up
        indices = [keys.index(c) for c in row]
        rows += bytes((indices[i] << 4) | indices[i + 1] for i in range(0, 32, 2))
    mask = bytes(4 * 32)
    header = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(rows) + len(mask), 0, 0, 16, 0)
    image = header + palette + rows + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 16, 0, 1, 4, len(image), 22) + image


if __name__ == "__main__":
    out = pathlib.Path(__file__).resolve().parent.parent / "window" / "icons"
    base = swirl()
    (out / "window.xpm").write_text(xpm("window_icon", base))
    (out / "algebrino.xpm").write_text(xpm("algebrino_icon", with_four(base)))
    (out / "algebrino.ico").write_bytes(ico(with_four(base)))
