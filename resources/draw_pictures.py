#!/usr/bin/env python3
"""Draws the program's pictures: the open-book window icon (XPM, 16 colours
at most, 32x32 and 16x16) and the About window's pair of dice (24-bit PNG,
63x101). Run it from this folder; the outputs are kept in the repository."""

import math
import struct
import zlib

# --- The icon: an open book, drawn by rules evaluated at pixel centres. ---

PALETTE = {
    ".": None,          # transparent
    "o": "#1E1E1E",     # outline
    "c": "#8B2E16",     # cover
    "d": "#5A1E0E",     # cover in shadow
    "p": "#FFFFF0",     # page
    "s": "#E2DDC6",     # page near the spine
    "t": "#808080",     # text line
    "m": "#3C3C3C",     # spine
}


def book_pixel(size, x, y):
    u = (x + 0.5) / size
    v = (y + 0.5) / size
    px = 1.0 / size
    d = abs(u - 0.5)
    reach = 0.44
    top = 0.26 - 0.10 * (d / reach)
    bottom = 0.80 - 0.08 * (d / reach)
    on_page = d <= reach and top <= v <= bottom
    on_cover = d <= reach + 1.0 * px and top + 2 * px <= v <= bottom + 2.5 * px
    if on_page:
        near_edge = d > reach - px or v < top + px or v > bottom - px
        if near_edge or d < 0.5 * px:
            return "o" if d >= 0.5 * px else "m"
        for k in range(6):
            line = top + 0.09 + k * 0.085
            if line < bottom - 2 * px and abs(v - line) < 0.5 * px and 2.5 * px < d < reach - 2.5 * px:
                return "t"
        return "s" if d < 2.5 * px else "p"
    if on_cover:
        return "d" if v > bottom + 1.5 * px else "c"
    return "."


# At 16 pixels the rules blur, so the small icon is drawn by hand: the left
# half of each row, mirrored at the spine.
SMALL_BOOK = [
    "........",
    "........",
    ".oooo...",
    ".opppooo",
    ".opttppm",
    ".opppppm",
    ".opttpsm",
    ".opppppm",
    ".opttpsm",
    ".opppppm",
    ".opttpsm",
    ".ooopppm",
    "cccooooo",
    "ddcccccc",
    "...ddddd",
    "........",
]


def xpm(name, size):
    if size == 16:
        rows = [half + half[::-1] for half in SMALL_BOOK]
    else:
        rows = ["".join(book_pixel(size, x, y) for x in range(size)) for y in range(size)]
    used = sorted({c for row in rows for c in row})
    lines = [f'"{size} {size} {len(used)} 1",']
    for c in used:
        colour = PALETTE[c]
        lines.append(f'"{c} c {colour if colour else "None"}",')
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    return "/* XPM */\nstatic const char *" + name + "[] = {\n" + "\n".join(lines) + "\n};\n"


# --- The About picture: two dice on a soft background. ---

def dice_pixel(x, y):
    w, h = 63, 101
    # background: a vertical gradient from sky blue to pale green
    t = y / (h - 1)
    background = (int(170 + 60 * t), int(205 + 30 * t), int(240 - 70 * t))
    samples = []
    for sy in range(4):
        for sx in range(4):
            fx = x + (sx + 0.5) / 4
            fy = y + (sy + 0.5) / 4
            samples.append(die_sample(fx, fy) or background)
    return tuple(sum(s[i] for s in samples) // len(samples) for i in range(3))


def die_sample(fx, fy):
    for cx, cy, face in ((31.5, 27.0, 5), (31.5, 75.0, 3)):
        half, radius = 22.0, 6.0
        qx, qy = abs(fx - cx) - (half - radius), abs(fy - cy) - (half - radius)
        outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
        if outside > 0:
            continue
        if outside > -1.2:
            return (90, 10, 10)
        for px, py in pips(face):
            if math.hypot(fx - (cx + px * 11), fy - (cy + py * 11)) < 4.2:
                return (250, 250, 245)
        shade = (fx - cx + fy - cy) / (4 * half)
        return (int(205 - 60 * shade), int(30 - 10 * shade), int(35 - 10 * shade))
    return None


def pips(face):
    return {3: [(-1, -1), (0, 0), (1, 1)],
            5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}[face]


def png(width, height, pixel):
    raw = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    for size in (32, 16):
        with open(f"tumblex-{size}.xpm", "w") as f:
            f.write(xpm(f"tumblex_{size}", size))
    with open("about-dice.png", "wb") as f:
        f.write(png(63, 101, dice_pixel))
