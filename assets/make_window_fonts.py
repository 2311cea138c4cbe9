#!/usr/bin/env python3
"""Prepares the window's bitmap font for the font database, once, at build time.

    make_window_fonts.py SOURCE OUTDIR STRIKES

SOURCE is a TrueType font holding only bitmap strikes (Debian's
ms_sans_serif.ttf: 13, 16 and 20 pixels). Qt's font database takes such a font
in its first size only and emboldens only outline fonts, so this writes, for
each strike i below STRIKES:

    OUTDIR/strike-<i>.ttf       the font with strike i alone (the others would
                                only be read and never drawn)
    OUTDIR/strike-<i>-bold.ttf  the same, drawn as the classic synthetic bold:
                                each row smeared one pixel to the right, every
                                advance one pixel wider, named "Bold"
    OUTDIR/pixel-<i>[-bold].ttf the same glyphs as outlines, one square per
                                pixel (family "MS Sans Serif Pixel <size>"),
                                for screens of a whole device pixel ratio
                                above 1, where they draw the bitmap glyphs
                                pixel-doubled or -tripled

A source that is missing, damaged or not such a font is refused with one clear
message on standard error; every output is then written empty, which the
program reads as "no bitmap font" and replaces with its outline fallback. The
exit code is 0 either way so that the build goes on; it is 1 only for wrong
arguments or an output that cannot be written.

fontTools reads and checks the file and writes the table directory, the
checksums and the head table's checksum adjustment; the bitmap tables are
rewritten here, byte by byte, with every read checked against its table.
"""
import logging
import os
import struct
import sys

try:
    from fontTools.ttLib import TTFont, TTLibError
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
except ImportError:  # checked by the build before it runs this
    TTFont = None


class Refused(Exception):
    """The source font cannot be used; the message says why."""


# -- bounds-checked big-endian access --------------------------------------

def _need(data, at, size, what):
    if at < 0 or at + size > len(data):
        raise Refused(f"{what} reaches beyond its table")


def u8(d, at, what="a value"):
    _need(d, at, 1, what)
    return d[at]


def s8(d, at, what="a value"):
    _need(d, at, 1, what)
    return struct.unpack_from(">b", d, at)[0]


def u16(d, at, what="a value"):
    _need(d, at, 2, what)
    return struct.unpack_from(">H", d, at)[0]


def u32(d, at, what="a value"):
    _need(d, at, 4, what)
    return struct.unpack_from(">I", d, at)[0]


# -- reading ----------------------------------------------------------------

REQUIRED = ("head", "EBLC", "EBDT", "name")
HEAD_SIZE = 54  # the fixed size of a head table


def read_tables(path):
    """Every table's data, after the checks that a damaged file fails."""
    if TTFont is None:
        raise Refused("fontTools is not installed")
    try:
        size = os.path.getsize(path)
        font = TTFont(path, lazy=True, recalcBBoxes=False, recalcTimestamp=False)
        tags = list(font.reader.keys())
    except (OSError, TTLibError, struct.error, AssertionError, ValueError, KeyError) as e:
        raise Refused(f"not a readable TrueType font ({e})")
    tables = {}
    for tag in tags:
        entry = font.reader.tables[tag]
        if entry.offset + entry.length > size:
            raise Refused(f"table '{tag}' reaches beyond the end of the file (truncated?)")
        data = font.reader[tag]
        if len(data) != entry.length:
            raise Refused(f"table '{tag}' is shorter than the directory says")
        tables[tag] = bytes(data)
    for tag in REQUIRED:
        if tag not in tables:
            raise Refused(f"no '{tag}' table")
    if len(tables["head"]) < HEAD_SIZE:
        raise Refused(f"'head' table of {len(tables['head'])} bytes, needs {HEAD_SIZE}")
    try:
        font["head"]  # fontTools' own check of the header's fields
    except Exception as e:  # noqa: BLE001 - any failure of a damaged table refuses it
        raise Refused(f"damaged 'head' table ({e})")
    return font.sfntVersion, tables


class Glyph:
    __slots__ = ("height", "width", "bearing_x", "bearing_y", "advance", "bits")

    def __init__(self, height, width, bearing_x, bearing_y, advance, bits):
        self.height, self.width = height, width
        self.bearing_x, self.bearing_y, self.advance = bearing_x, bearing_y, advance
        self.bits = bits  # rows of `width` bits, packed without padding


STRIKE_RECORD = 48


def read_strike(eblc, ebdt, record):
    """One strike's glyph ranges: (first, last, [Glyph or None]). Index formats
    1 and 2 with image formats 2 and 5 (what the font uses); anything else is
    refused."""
    array_offset = u32(eblc, record, "a strike record")
    subtables = u32(eblc, record + 8, "a strike record")
    if subtables > len(eblc):
        raise Refused("a strike claims more index subtables than EBLC can hold")
    ranges = []
    for k in range(subtables):
        entry = array_offset + 8 * k
        first = u16(eblc, entry, "an index subtable entry")
        last = u16(eblc, entry + 2, "an index subtable entry")
        sub = array_offset + u32(eblc, entry + 4, "an index subtable entry")
        if last < first:
            raise Refused("an index subtable ends before it starts")
        index_format = u16(eblc, sub, "an index subtable")
        image_format = u16(eblc, sub + 2, "an index subtable")
        image_data = u32(eblc, sub + 4, "an index subtable")
        glyphs = []
        for i in range(last - first + 1):
            if index_format == 1 and image_format == 2:
                start = image_data + u32(eblc, sub + 8 + 4 * i, "a glyph offset")
                end = image_data + u32(eblc, sub + 8 + 4 * (i + 1), "a glyph offset")
                if end == start:
                    glyphs.append(None)  # a glyph without an image
                    continue
                if end < start + 5 or end > len(ebdt):
                    raise Refused("a glyph's image lies outside EBDT")
                g = Glyph(u8(ebdt, start), u8(ebdt, start + 1), s8(ebdt, start + 2),
                          s8(ebdt, start + 3), u8(ebdt, start + 4), b"")
                bits_at = start + 5
            elif index_format == 2 and image_format == 5:
                size = u32(eblc, sub + 8, "an index subtable")
                g = Glyph(u8(eblc, sub + 12, "shared metrics"), u8(eblc, sub + 13, "shared metrics"),
                          s8(eblc, sub + 14, "shared metrics"), s8(eblc, sub + 15, "shared metrics"),
                          u8(eblc, sub + 16, "shared metrics"), b"")
                bits_at = image_data + size * i
                end = bits_at + size
                if end > len(ebdt):
                    raise Refused("a glyph's image lies outside EBDT")
            else:
                raise Refused(f"index format {index_format} with image format {image_format} "
                              "is not a form this font uses")
            count = (g.width * g.height + 7) // 8
            if bits_at + count > end:
                raise Refused("a glyph's image is shorter than its size")
            g.bits = ebdt[bits_at:bits_at + count]
            glyphs.append(g)
        ranges.append((first, last, glyphs))
    return ranges


# -- rewriting --------------------------------------------------------------

def embolden(g):
    """Classic synthetic bold: each row ORed with itself one pixel to the right."""
    if g.width == 0 or g.width == 255 or g.advance == 255:
        return g
    width = g.width + 1
    out = bytearray((width * g.height + 7) // 8)
    src = g.bits

    def bit(i):
        return (src[i // 8] >> (7 - i % 8)) & 1

    for y in range(g.height):
        for x in range(width):
            if (x < g.width and bit(y * g.width + x)) or (x > 0 and bit(y * g.width + x - 1)):
                i = y * width + x
                out[i // 8] |= 0x80 >> (i % 8)
    return Glyph(g.height, width, g.bearing_x, g.bearing_y, g.advance + 1, bytes(out))


def rewrite_bitmaps(eblc, ebdt, bold, keep=None):
    """Both tables with the strikes `keep` (all by default), in that order,
    every one in index format 1, image format 2 (the form that holds glyphs of
    any size), emboldened if asked."""
    strikes = u32(eblc, 4, "the EBLC header")
    if 8 + STRIKE_RECORD * strikes > len(eblc):
        raise Refused("EBLC claims more strikes than it holds")
    keep = list(range(strikes)) if keep is None else keep
    new_eblc = bytearray(eblc[:4]) + struct.pack(">I", len(keep))
    for s in keep:
        new_eblc += eblc[8 + STRIKE_RECORD * s:8 + STRIKE_RECORD * (s + 1)]
    new_ebdt = bytearray(struct.pack(">I", 0x00020000))
    for k, s in enumerate(keep):
        record = 8 + STRIKE_RECORD * k
        ranges = read_strike(eblc, ebdt, 8 + STRIKE_RECORD * s)
        array_offset = len(new_eblc)
        array, subtables = bytearray(), bytearray()
        array_size = 8 * len(ranges)
        for first, last, glyphs in ranges:
            array += struct.pack(">HHI", first, last, array_size + len(subtables))
            subtables += struct.pack(">HHI", 1, 2, len(new_ebdt))
            base = len(new_ebdt)
            for g in glyphs:
                subtables += struct.pack(">I", len(new_ebdt) - base)
                if g is None:
                    continue
                if bold:
                    g = embolden(g)
                new_ebdt += struct.pack(">BBbbB", g.height, g.width, g.bearing_x, g.bearing_y, g.advance)
                new_ebdt += g.bits
            subtables += struct.pack(">I", len(new_ebdt) - base)
        new_eblc += array + subtables
        struct.pack_into(">II", new_eblc, record, array_offset, len(array) + len(subtables))
        if bold and new_eblc[record + 18] < 255:
            new_eblc[record + 18] += 1  # the widest glyph
    return bytes(new_eblc), bytes(new_ebdt)


def rename_to_bold(name):
    """The font database files styles by name first, so the bold copy needs its
    own: subfamily "Bold", full name and PostScript name to match."""
    count = u16(name, 2, "the name table")
    storage = u16(name, 4, "the name table")
    _need(name, 6, 12 * count, "a name record")
    records, strings = bytearray(), bytearray()
    for i in range(count):
        r = 6 + 12 * i
        platform, name_id = u16(name, r), u16(name, r + 6)
        length, offset = u16(name, r + 8), storage + u16(name, r + 10)
        _need(name, offset, length, "a name string")
        text = name[offset:offset + length]
        wide = platform in (0, 3)  # UTF-16BE; else one byte a character

        def encoded(ascii_text):
            return ascii_text.encode("utf-16-be" if wide else "latin-1")

        if name_id == 2:
            text = encoded("Bold")
        elif name_id == 4:
            text += encoded(" Bold")
        elif name_id == 6:
            text += encoded("-Bold")
        record = bytearray(name[r:r + 12])
        struct.pack_into(">HH", record, 8, len(text), len(strings))
        records += record
        strings += text
    renamed = bytearray(name[:6])
    struct.pack_into(">H", renamed, 4, 6 + len(records))
    return bytes(renamed + records + strings)


def mark_bold(tables):
    if len(tables.get("OS/2", b"")) >= 64:
        os2 = bytearray(tables["OS/2"])
        struct.pack_into(">H", os2, 4, 700)  # usWeightClass
        selection = (u16(os2, 62) & ~0x0041) | 0x0020  # fsSelection: bold, not regular
        struct.pack_into(">H", os2, 62, selection)
        tables["OS/2"] = bytes(os2)
    head = bytearray(tables["head"])
    struct.pack_into(">H", head, 44, u16(head, 44) | 0x0001)  # macStyle: bold
    tables["head"] = bytes(head)
    if len(tables.get("hhea", b"")) >= 12:
        hhea = bytearray(tables["hhea"])
        struct.pack_into(">H", hhea, 10, (u16(hhea, 10) + 1) & 0xFFFF)  # advanceWidthMax
        tables["hhea"] = bytes(hhea)


def restyled(tables, bold, keep=None):
    out = dict(tables)
    out["EBLC"], out["EBDT"] = rewrite_bitmaps(tables["EBLC"], tables["EBDT"], bold, keep)
    if bold:
        out["name"] = rename_to_bold(tables["name"])
        mark_bold(out)
    return out


def write_font(path, sfnt_version, tables):
    font = TTFont(recalcBBoxes=False, recalcTimestamp=False)
    font.sfntVersion = sfnt_version
    for tag in sorted(tables):
        table = DefaultTable(tag)
        table.data = tables[tag]
        font[tag] = table
    font.save(path, reorderTables=True)


def variants(source):
    """The regular tables with every strike in order, and {(strike, bold):
    tables} holding that strike alone, for every strike of the source."""
    sfnt_version, tables = read_tables(source)
    strikes = u32(tables["EBLC"], 4, "the EBLC header")
    if strikes == 0:
        raise Refused("the font holds no bitmap strike")
    return sfnt_version, restyled(tables, False), {(s, bold): restyled(tables, bold, [s])
                                                   for s in range(strikes) for bold in (False, True)}


UNITS_PER_PIXEL = 64


def pixel_font(source, tables, strike, bold, path):
    """The strike's glyphs as outlines, one square per pixel, under the family
    "MS Sans Serif Pixel <size>". Drawn at the strike's size on a screen of a
    whole device pixel ratio, each square covers whole device pixels: the
    bitmap glyph, pixel-doubled (or tripled), crisp."""
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    eblc, ebdt = tables["EBLC"], tables["EBDT"]
    record = 8 + STRIKE_RECORD * strike
    ppem = u8(eblc, record + 45, "a strike record")
    ascender, descender = s8(eblc, record + 16), s8(eblc, record + 17)
    u = UNITS_PER_PIXEL
    images = {}
    for first, _, glyphs in read_strike(eblc, ebdt, record):
        for i, g in enumerate(glyphs):
            if g is not None:
                images[first + i] = embolden(g) if bold else g
    count = max(images, default=0) + 1
    order = [".notdef"] + [f"g{i}" for i in range(1, count)]

    def on(g, x, y):
        i = y * g.width + x
        return (g.bits[i // 8] >> (7 - i % 8)) & 1

    outlines, metrics = {}, {}
    for gid, name in enumerate(order):
        pen = TTGlyphPen(None)
        g = images.get(gid)
        if g is not None:
            for y in range(g.height):
                x = 0
                while x < g.width:
                    if not on(g, x, y):
                        x += 1
                        continue
                    start = x
                    while x < g.width and on(g, x, y):
                        x += 1
                    left, right = (g.bearing_x + start) * u, (g.bearing_x + x) * u
                    top, bottom = (g.bearing_y - y) * u, (g.bearing_y - y - 1) * u
                    pen.moveTo((left, bottom))
                    pen.lineTo((left, top))
                    pen.lineTo((right, top))
                    pen.lineTo((right, bottom))
                    pen.closePath()
        outlines[name] = pen.glyph()
        metrics[name] = (g.advance * u, g.bearing_x * u) if g is not None else (0, 0)

    src = TTFont(source, lazy=True)
    cmap = {}
    for code, glyph_name in src.getBestCmap().items():
        gid = src.getGlyphID(glyph_name)
        if 0 < gid < count:
            cmap[code] = order[gid]
    fb = FontBuilder(ppem * u, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascender * u, descent=descender * u)
    family = f"MS Sans Serif Pixel {ppem}"
    style = "Bold" if bold else "Regular"
    fb.setupNameTable({"familyName": family, "styleName": style,
                       "psName": f"MSSansSerifPixel{ppem}-{style}"})
    fb.setupOS2(sTypoAscender=ascender * u, sTypoDescender=descender * u, sTypoLineGap=0,
                usWinAscent=ascender * u, usWinDescent=-descender * u,
                usWeightClass=700 if bold else 400, fsSelection=0x20 if bold else 0x40)
    fb.setupPost()
    if bold:
        fb.font["head"].macStyle = 1
    fb.save(path)


def output_name(strike, bold, kind="strike"):
    return f"{kind}-{strike}{'-bold' if bold else ''}.ttf"


def main(argv):
    if len(argv) != 4 or not argv[3].isdigit():
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 1
    source, outdir, wanted = argv[1], argv[2], int(argv[3])
    logging.getLogger("fontTools").setLevel(logging.ERROR)  # its notes on odd dates are no news here
    os.makedirs(outdir, exist_ok=True)
    try:
        sfnt_version, every_strike, made = variants(source)
    except Refused as e:
        print(f"make_window_fonts: refused {source}: {e}; the window will use its outline fallback font",
              file=sys.stderr)
        made = {}
    except Exception as e:  # noqa: BLE001 - a damaged font must never fail the build
        print(f"make_window_fonts: refused {source}: unexpected damage ({type(e).__name__}: {e}); "
              "the window will use its outline fallback font", file=sys.stderr)
        made = {}
    for s in range(wanted):
        for bold in (False, True):
            path = os.path.join(outdir, output_name(s, bold))
            pixels = os.path.join(outdir, output_name(s, bold, "pixel"))
            if (s, bold) in made:
                write_font(path, sfnt_version, made[(s, bold)])
                pixel_font(source, every_strike, s, bold, pixels)
            else:
                open(path, "wb").close()  # empty: the program skips it
                open(pixels, "wb").close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
