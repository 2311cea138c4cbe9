/*
 * Makes variants of a font with embedded bitmaps (sfnt EBLC/EBDT tables). `readTables` splits the
 * font into tables by tag. `restyledTables` rewrites every strike's glyphs into one index and
 * image format; for bold, it also widens each glyph by a pixel and renames and flags the font as
 * Bold. `withStrikeFirst` then swaps the chosen size record to the front, and `assemble` writes a
 * new font with a fresh table directory and checksums. `bitmapFontVariants` restyles once per
 * style and then makes one copy per strike and style. Structures that cannot be read or are not
 * handled give an empty byte array instead of a partial font.
 */
#include "bitmap_font.h"

#include <QMap>

#include <optional>
#include <vector>

namespace pv {

namespace {

using Tables = QMap<QByteArray, QByteArray>; // tag -> table data

quint8 u8(const QByteArray& d, qsizetype at)
{
    return static_cast<quint8>(d[at]);
}
// Big-endian, byte by byte: every access is checked against the data's size
// by its caller.
quint16 u16(const QByteArray& d, qsizetype at)
{
    return quint16(u8(d, at) << 8 | u8(d, at + 1));
}
quint32 u32(const QByteArray& d, qsizetype at)
{
    return quint32(u16(d, at)) << 16 | u16(d, at + 2);
}

// `put16` and `put32` overwrite bytes that must already exist; `add16` and `add32` append. All
// four write big-endian.
void put16(QByteArray& d, qsizetype at, quint16 v)
{
    d[at] = char(v >> 8);
    d[at + 1] = char(v);
}
void put32(QByteArray& d, qsizetype at, quint32 v)
{
    put16(d, at, quint16(v >> 16));
    put16(d, at + 2, quint16(v));
}
void add16(QByteArray& d, quint16 v)
{
    d.append(char(v >> 8));
    d.append(char(v));
}
void add32(QByteArray& d, quint32 v)
{
    add16(d, quint16(v >> 16));
    add16(d, quint16(v));
}

// The directory keeps the table count at byte 4 and 16-byte entries from byte 12 (tag, checksum,
// offset, length). Stored checksums are not checked. A truncated directory, or a table reaching
// past the end, rejects the whole font. For a repeated tag, the later entry wins.
std::optional<Tables> readTables(const QByteArray& font)
{
    if (font.size() < 12)
        return std::nullopt;
    Tables tables;
    const int count = u16(font, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (entry + 16 > font.size())
            return std::nullopt;
        const quint32 offset = u32(font, entry + 8), length = u32(font, entry + 12);
        if (qsizetype(offset) + qsizetype(length) > font.size())
            return std::nullopt;
        tables.insert(font.mid(entry, 4), font.mid(offset, length));
    }
    return tables;
}

// Example: bytes 01 02 03 04 05 give 0x01020304 + 0x05000000 = 0x06020304, with overflow wrapping
// modulo 2^32.
quint32 checksum(const QByteArray& d)
{
    // Big-endian words; a short last word is padded with zeros.
    const auto* p = reinterpret_cast<const uchar*>(d.constData());
    const qsizetype n = d.size();
    quint32 sum = 0;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4)
        sum += quint32(p[i]) << 24 | quint32(p[i + 1]) << 16 | quint32(p[i + 2]) << 8 | quint32(p[i + 3]);
    if (i < n) {
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < n ? p[i + k] : 0);
        sum += word;
    }
    return sum;
}

QByteArray assemble(Tables tables, quint32 sfntVersion)
{
    // Zeroes head's checkSumAdjustment (bytes 8 to 11) first, since head's own checksum and the
    // whole-font sum are both taken with that field at zero.
    if (tables.contains("head") && tables["head"].size() >= 12)
        put32(tables["head"], 8, 0);
    const int count = static_cast<int>(tables.size());
    // Example: 10 tables give power 8 and log2 3, so searchRange is 128, entrySelector 3 and
    // rangeShift 160 - 128 = 32.
    int power = 1, log2 = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++log2;
    }
    // Computed only to reserve space: the directory plus each table padded to a multiple of four
    // bytes.
    qsizetype total = 12 + 16 * qsizetype(count);
    for (const QByteArray& table : tables)
        total += (table.size() + 3) / 4 * 4;
    QByteArray font;
    font.reserve(total);
    add32(font, sfntVersion);
    add16(font, quint16(count));
    add16(font, quint16(power * 16));
    add16(font, quint16(log2));
    add16(font, quint16(count * 16 - power * 16));
    // The first table starts right after the directory. Each entry's offset adds the padded body
    // so far, while its length stays the unpadded size.
    qsizetype offset = 12 + 16 * count;
    QByteArray body;
    body.reserve(total);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) { // QMap: tags in ascending order
        font.append(it.key());
        add32(font, checksum(it.value()));
        add32(font, quint32(offset + body.size()));
        add32(font, quint32(it.value().size()));
        body.append(it.value());
        while (body.size() % 4)
            body.append('\0');
    }
    font.append(body);
    if (tables.contains("head")) {
        // Finds head's directory entry, which exists because the map holds `head`, and reads that
        // entry's offset field.
        const qsizetype head = u32(font, [&] {
            qsizetype e = 12;
            while (font.mid(e, 4) != "head")
                e += 16;
            return e + 8;
        }());
        // The adjustment is set so that the whole-font sum, taken while the field is still zero,
        // plus this value equals the OpenType constant.
        put32(font, head + 8, 0xB1B0AFBAu - checksum(font));
    }
    return font;
}

// Metrics as in sbit small metrics. The bits run row by row, most significant bit first, padded
// only at the end to whole bytes.
struct Glyph {
    quint16 id;
    quint8 height, width;
    qint8 bearingX, bearingY;
    quint8 advance;
    QByteArray bits; // rows of `width` bits, packed without padding
};

// Example: index 10 is in byte 1, at shift 7 - 2 = 5, so mask 0x20.
bool bit(const uchar* bits, int index)
{
    return (bits[index / 8] >> (7 - index % 8)) & 1;
}

// Classic synthetic bold: each row ORed with itself one pixel to the right.
Glyph embolden(const Glyph& g)
{
    Glyph b = g;
    // Width or advance 255 would wrap to 0 when incremented, so such glyphs, like empty ones, stay
    // as they are.
    if (g.width == 0 || g.width == 255 || g.advance == 255)
        return b;
    // Example: a 4-pixel row 0110 becomes the 5-pixel row 01110.
    b.width = quint8(g.width + 1);
    b.advance = quint8(g.advance + 1);
    b.bits = QByteArray((b.width * b.height + 7) / 8, '\0');
    const auto* in = reinterpret_cast<const uchar*>(g.bits.constData());
    auto* out = reinterpret_cast<uchar*>(b.bits.data());
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // A pixel is on if it or its left neighbour was on; the new last column takes only its
            // left neighbour.
            const bool on =
                (x < g.width && bit(in, y * g.width + x)) || (x > 0 && bit(in, y * g.width + x - 1));
            if (on) {
                const int i = y * b.width + x;
                out[i / 8] = uchar(out[i / 8] | (0x80 >> (i % 8)));
            }
        }
    return b;
}

// `glyphs[i]` belongs to glyph id `first + i`, for `last - first + 1` slots.
struct Range {
    quint16 first, last;
    std::vector<std::optional<Glyph>> glyphs; // empty slots: glyphs without an image
};

// Reads one strike's glyphs (index formats 1 and 2, image formats 2 and 5:
// what the font uses). nullopt for anything else.
std::optional<std::vector<Range>> readStrike(const QByteArray& eblc, const QByteArray& ebdt, qsizetype record)
{
    // The bitmapSize record holds indexSubTableArrayOffset at 0 and numberOfIndexSubTables at 8.
    const quint32 arrayOffset = u32(eblc, record), subtables = u32(eblc, record + 8);
    std::vector<Range> ranges;
    for (quint32 k = 0; k < subtables; ++k) {
        const qsizetype entry = arrayOffset + 8 * k;
        if (entry + 8 > eblc.size())
            return std::nullopt;
        Range r{u16(eblc, entry), u16(eblc, entry + 2), {}};
        // A subtable's offset counts from the array's start, not from the table's start.
        const qsizetype sub = arrayOffset + u32(eblc, entry + 4);
        if (r.last < r.first || sub + 8 > eblc.size())
            return std::nullopt;
        const quint16 indexFormat = u16(eblc, sub), imageFormat = u16(eblc, sub + 2);
        const quint32 imageData = u32(eblc, sub + 4);
        const int n = r.last - r.first + 1;
        for (int i = 0; i < n; ++i) {
            qsizetype start, end;
            Glyph g{quint16(r.first + i), 0, 0, 0, 0, 0, {}};
            qsizetype bitsAt;
            if (indexFormat == 1 && imageFormat == 2) {
                // The offsets array starts at `sub + 8`; this checks that both entries `i` and `i
                // + 1` lie inside.
                if (sub + 8 + 4 * (i + 2) > eblc.size())
                    return std::nullopt;
                start = imageData + u32(eblc, sub + 8 + 4 * i);
                end = imageData + u32(eblc, sub + 8 + 4 * (i + 1));
                // Equal offsets mark a glyph without an image; it keeps an empty slot.
                if (end == start) {
                    r.glyphs.emplace_back();
                    continue;
                }
                // Image format 2 begins with 5 bytes of small metrics, followed by the bits.
                if (end < start + 5 || end > ebdt.size())
                    return std::nullopt;
                g.height = u8(ebdt, start);
                g.width = u8(ebdt, start + 1);
                g.bearingX = qint8(u8(ebdt, start + 2));
                g.bearingY = qint8(u8(ebdt, start + 3));
                g.advance = u8(ebdt, start + 4);
                bitsAt = start + 5;
            } else if (indexFormat == 2 && imageFormat == 5) {
                if (sub + 20 > eblc.size())
                    return std::nullopt;
                // Index format 2 has one image size and one set of big metrics for all its glyphs;
                // only the five horizontal bytes are read. Glyph `i` is at `imageData + size * i`.
                const quint32 size = u32(eblc, sub + 8);
                g.height = u8(eblc, sub + 12);
                g.width = u8(eblc, sub + 13);
                g.bearingX = qint8(u8(eblc, sub + 14));
                g.bearingY = qint8(u8(eblc, sub + 15));
                g.advance = u8(eblc, sub + 16);
                bitsAt = imageData + qsizetype(size) * i;
                end = bitsAt + size;
                if (end > ebdt.size())
                    return std::nullopt;
            } else {
                return std::nullopt;
            }
            // Example: a 7 by 9 glyph is 63 bits, which is 8 bytes.
            const qsizetype bytes = (g.width * g.height + 7) / 8;
            if (bitsAt + bytes > end)
                return std::nullopt;
            g.bits = ebdt.mid(bitsAt, bytes);
            r.glyphs.emplace_back(std::move(g));
        }
        ranges.push_back(std::move(r));
    }
    return ranges;
}

// Writes every strike back as index format 1 with image format 2, the form
// that holds any glyph size, emboldened if asked.
bool rewriteBitmaps(Tables& tables, bool bold)
{
    const QByteArray& eblc = tables["EBLC"];
    const QByteArray& ebdt = tables["EBDT"];
    if (eblc.size() < 8)
        return false;
    const quint32 strikes = u32(eblc, 4);
    if (8 + 48 * qsizetype(strikes) > eblc.size())
        return false;

    // Keeps the header and all size records; each record's offset and size fields are rewritten
    // below.
    QByteArray newEblc = eblc.left(8 + 48 * strikes);
    QByteArray newEbdt;
    newEbdt.reserve(ebdt.size() * 2); // bold glyphs are a little larger; image format 5 gains headers
    // EBDT's version header, so the first glyph starts at offset 4.
    add32(newEbdt, 0x00020000);
    for (quint32 s = 0; s < strikes; ++s) {
        const qsizetype record = 8 + 48 * s;
        auto ranges = readStrike(eblc, ebdt, record);
        if (!ranges)
            return false;
        const qsizetype arrayOffset = newEblc.size();
        QByteArray array, subtables;
        const qsizetype arraySize = 8 * qsizetype(ranges->size());
        for (const Range& r : *ranges) {
            add16(array, r.first);
            add16(array, r.last);
            // The subtables follow the array directly, so each offset is the array's size plus the
            // subtable bytes written so far.
            add32(array, quint32(arraySize + subtables.size()));
            // Index format 1, image format 2, then imageDataOffset into the new EBDT.
            add16(subtables, 1);
            add16(subtables, 2);
            add32(subtables, quint32(newEbdt.size()));
            const qsizetype base = newEbdt.size();
            for (const auto& slot : r.glyphs) {
                // This writes n + 1 offsets relative to `base`. An empty slot repeats the previous
                // offset, so it reads back as `end == start`.
                add32(subtables, quint32(newEbdt.size() - base));
                if (!slot)
                    continue;
                const Glyph g = bold ? embolden(*slot) : *slot;
                newEbdt.append(char(g.height));
                newEbdt.append(char(g.width));
                newEbdt.append(char(g.bearingX));
                newEbdt.append(char(g.bearingY));
                newEbdt.append(char(g.advance));
                newEbdt.append(g.bits);
            }
            add32(subtables, quint32(newEbdt.size() - base));
        }
        newEblc.append(array);
        newEblc.append(subtables);
        put32(newEblc, record, quint32(arrayOffset));
        // indexTablesSize: the array and its subtables together.
        put32(newEblc, record + 4, quint32(array.size() + subtables.size()));
        // Byte 18 of the record is the horizontal line metrics' widest glyph, one pixel wider
        // after emboldening unless already 255.
        if (bold && u8(newEblc, record + 18) < 255)
            newEblc[record + 18] = char(u8(newEblc, record + 18) + 1); // widest glyph
    }
    tables["EBLC"] = newEblc;
    tables["EBDT"] = newEbdt;
    return true;
}

// The font database files styles by name first, so the bold copy needs its
// own: subfamily "Bold", full name and PostScript name to match.
bool renameToBold(Tables& tables)
{
    const QByteArray& name = tables["name"];
    if (name.size() < 6)
        return false;
    // The name table header holds the count at byte 2 and the string storage offset at byte 4;
    // 12-byte records follow.
    const int count = u16(name, 2);
    const qsizetype storage = u16(name, 4);
    if (6 + 12 * qsizetype(count) > name.size())
        return false;
    QByteArray records, strings;
    for (int i = 0; i < count; ++i) {
        const qsizetype r = 6 + 12 * i;
        const quint16 platform = u16(name, r), id = u16(name, r + 6);
        const qsizetype length = u16(name, r + 8), offset = storage + u16(name, r + 10);
        if (offset + length > name.size())
            return false;
        QByteArray text = name.mid(offset, length);
        const bool wide = platform == 0 || platform == 3; // UTF-16BE; else one byte a character
        auto encoded = [wide](const char* ascii) {
            QByteArray out;
            for (const char* c = ascii; *c; ++c) {
                if (wide)
                    out.append('\0');
                out.append(*c);
            }
            return out;
        };
        // Name ids 2, 4 and 6 are subfamily, full name and PostScript name. For example, full name
        // "Sans" becomes "Sans Bold", while the subfamily is replaced entirely.
        if (id == 2)
            text = encoded("Bold");
        else if (id == 4)
            text += encoded(" Bold");
        else if (id == 6)
            text += encoded("-Bold");
        // Strings are laid out anew in record order, so each record gets its new length and
        // offset. Records that shared a string each get their own copy.
        QByteArray record = name.mid(r, 12);
        put16(record, 8, quint16(text.size()));
        put16(record, 10, quint16(strings.size()));
        records.append(record);
        strings.append(text);
    }
    QByteArray renamed = name.left(6);
    // The string storage now starts right after the records.
    put16(renamed, 4, quint16(6 + records.size()));
    renamed.append(records);
    renamed.append(strings);
    tables["name"] = renamed;
    return true;
}

void markBold(Tables& tables)
{
    QByteArray& os2 = tables["OS/2"];
    if (os2.size() >= 64) {
        // 700 is the OS/2 weight class for bold.
        put16(os2, 4, 700);                                           // usWeightClass
        put16(os2, 62, quint16((u16(os2, 62) & ~0x0041u) | 0x0020u)); // fsSelection: bold, not regular
    }
    QByteArray& head = tables["head"];
    if (head.size() >= 46)
        put16(head, 44, quint16(u16(head, 44) | 0x0001u)); // macStyle: bold
    QByteArray& hhea = tables["hhea"];
    if (hhea.size() >= 12)
        put16(hhea, 10, quint16(u16(hhea, 10) + 1)); // advanceWidthMax
}

// Every strike rewritten in the form that holds any glyph size and, if
// `bold`, emboldened and renamed; the size records still in their order.
std::optional<Tables> restyledTables(Tables tables, bool bold)
{
    // The bitmaps are rewritten first; renaming and flagging follow only for bold and only if that
    // succeeded.
    if (!rewriteBitmaps(tables, bold))
        return std::nullopt;
    if (bold) {
        if (!renameToBold(tables))
            return std::nullopt;
        markBold(tables);
    }
    return tables;
}

// The font with size record `first` moved to the front. Each record's
// offsets count from the table's start, so records move freely.
QByteArray withStrikeFirst(Tables tables, int first, quint32 sfntVersion)
{
    if (first > 0) {
        QByteArray& eblc = tables["EBLC"];
        // Both records are copied before either is replaced, so the swap loses nothing. For
        // example, `first` 2 swaps records 0 and 2.
        const QByteArray head = eblc.mid(8, 48), wanted = eblc.mid(8 + 48 * first, 48);
        eblc.replace(8, 48, wanted);
        eblc.replace(8 + 48 * first, 48, head);
    }
    return assemble(std::move(tables), sfntVersion);
}

} // namespace

int bitmapStrikeCount(const QByteArray& font)
{
    const auto tables = readTables(font);
    // Zero for a font that cannot be read, one without both bitmap tables, or an EBLC too short
    // for its header.
    if (!tables || !tables->contains("EBLC") || !tables->contains("EBDT") || (*tables)["EBLC"].size() < 8)
        return 0;
    return static_cast<int>(u32((*tables)["EBLC"], 4));
}

QByteArray bitmapFontVariant(const QByteArray& font, int first, bool bold)
{
    const auto tables = readTables(font);
    const int strikes = bitmapStrikeCount(font);
    // `first` must name an existing strike.
    if (!tables || first < 0 || first >= strikes)
        return {};
    const auto restyled = restyledTables(*tables, bold);
    // The sfnt version is taken from the input's first four bytes, so the copy keeps the same kind
    // of font.
    return restyled ? withStrikeFirst(*restyled, first, u32(font, 0)) : QByteArray();
}

std::vector<QByteArray> bitmapFontVariants(const QByteArray& font)
{
    const auto tables = readTables(font);
    const int strikes = bitmapStrikeCount(font);
    if (!tables || strikes <= 0)
        return {};
    // The glyphs are rewritten (and emboldened) once per style; the copies
    // differ only in which size record comes first.
    const std::optional<Tables> styles[] = {restyledTables(*tables, false), restyledTables(*tables, true)};
    if (!styles[0] && !styles[1])
        return {}; // also where the strike count claims more than the table holds
    // Variant `2 * s + bold`: for 3 strikes, slots 0 to 5 are s0 regular, s0 bold, s1 regular, and
    // so on. A style that failed leaves its slots empty.
    std::vector<QByteArray> variants(2 * std::size_t(strikes));
    for (int bold = 0; bold < 2; ++bold)
        if (styles[bold])
            for (int s = 0; s < strikes; ++s)
                variants[2 * std::size_t(s) + bold] = withStrikeFirst(*styles[bold], s, u32(font, 0));
    return variants;
}

} // namespace pv
