#!/usr/bin/env python3
"""Draws Pennaventa's icon, a stack of gold coins, on a 32 x 32 grid.

Writes pennaventa.svg (one rectangle per run of equal pixels),
pennaventa-32.png (4-bit palette: the classic 16 colours, with magenta, which
the drawing never uses, as the transparent key) and the same pixels as
pennaventa-32.xpm, which the program compiles in: an XPM needs no image
format plugin at start-up. Run it from this folder after changing the
drawing; the build uses the committed files.
"""
import struct
import zlib

W = H = 32
VGA16 = ["#000000", "#800000", "#008000", "#808000", "#000080", "#800080", "#008080", "#c0c0c0",
         "#808080", "#ff0000", "#00ff00", "#ffff00", "#0000ff", "#ff00ff", "#00ffff", "#ffffff"]
TRANSPARENT = VGA16.index("#ff00ff")
INK = {"K": "#000000", "O": "#808000", "Y": "#ffff00", "W": "#ffffff"}  # outline, shade, gold, shine

img = [[None] * W for _ in range(H)]


def inside(x, y, cx, cy, rx, ry):
    return ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0


def coin(cx, cy, rx, ry, h):
    """One coin seen from above at a slant: its face at (cx, cy), its rim h pixels deep."""
    face, body = set(), set()
    for y in range(H):
        for x in range(W):
            if inside(x, y, cx, cy, rx, ry):
                face.add((x, y))
            if any(inside(x, y, cx, cy + k, rx, ry) for k in range(h + 1)):
                body.add((x, y))
    every = body | face
    for (x, y) in every:
        if any((x + dx, y + dy) not in every for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            img[y][x] = "K"
        elif (x, y) in face:
            img[y][x] = "K" if (x, y + 1) not in face else "Y"
        else:
            img[y][x] = "Y" if x + 0.5 < cx - rx * 0.45 else "O"  # light falls from the left
    return face


def stack(cx, cy, rx, ry, h, n, wobble):
    return [coin(cx + wobble[i % len(wobble)], cy - i * h, rx, ry, h) for i in range(n)]


def shine(face):
    xs = [p[0] for p in face]
    ys = [p[1] for p in face]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    cx, cy = (x0 + x1) / 2 + 0.5, (y0 + y1) / 2 + 0.5
    for (x, y) in face:
        if img[y][x] != "Y":
            continue
        if y == y0 + 1 and x0 + 2 <= x <= x0 + (x1 - x0) // 2:
            img[y][x] = "W"
        elif y > y0 + 1:
            ring = ((x + 0.5 - cx) / ((x1 - x0) / 2 - 2.5)) ** 2 + ((y + 0.5 - cy) / ((y1 - y0) / 2 - 1)) ** 2
            if abs(ring - 1) < 0.25:
                img[y][x] = "O"  # the embossed rim of the face


tall = stack(12.5, 23.5, 9.5, 3.5, 3, 6, [0, 0.5, -0.5, 0.5, 0, -0.5])
low = stack(23.5, 27, 7.5, 2.8, 3, 2, [0, -0.5])
shine(tall[-1])
shine(low[-1])

rows = []
for y in range(H):
    x = 0
    while x < W:
        c = img[y][x]
        if c is None:
            x += 1
            continue
        end = x
        while end < W and img[y][end] == c:
            end += 1
        rows.append(f'  <rect x="{x}" y="{y}" width="{end - x}" height="1" fill="{INK[c]}"/>')
        x = end
with open("pennaventa.svg", "w") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- Pennaventa: a stack of gold coins on a 32 x 32 grid, in the classic 16 colours. -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32"'
            ' shape-rendering="crispEdges">\n <g stroke="none">\n' + "\n".join(rows) + "\n </g>\n</svg>\n")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


raw = b""
for y in range(H):
    idx = [TRANSPARENT if c is None else VGA16.index(INK[c]) for c in img[y]]
    raw += b"\0" + bytes((idx[i] << 4) | idx[i + 1] for i in range(0, W, 2))
plte = b"".join(bytes.fromhex(c[1:]) for c in VGA16)
trns = bytes(0 if i == TRANSPARENT else 255 for i in range(16))
with open("pennaventa-32.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", plte) + chunk(b"tRNS", trns) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))

with open("pennaventa-32.xpm", "w") as f:
    used = [k for k in INK if any(k in row for row in img)]
    f.write("/* XPM */\n/* Pennaventa's icon, drawn by draw_icon.py: the pixels of pennaventa-32.png. */\n"
            "static const char* const pennaventa_32_xpm[] = {\n"
            f'    "{W} {H} {len(used) + 1} 1",\n    ". c None",\n'
            + "".join(f'    "{k} c {INK[k]}",\n' for k in used)
            + ",\n".join('    "' + "".join("." if c is None else c for c in row) + '"' for row in img) + "};\n")
