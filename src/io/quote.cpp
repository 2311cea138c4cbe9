/*
 * Escapes bytes for messages one character at a time. decode reads one UTF-8 sequence and rejects
 * overlong forms, surrogates and values past U+10FFFF. escaped then copies the character, writes a
 * backslash escape for it, or writes \xNN for a byte that starts nothing valid and moves on by
 * that one byte. quoted and inAnfuehrung wrap the result in their quote marks.
 */
#include "quote.h"

#include <cstdio>

namespace pv {

namespace {

// The character at the start of `s` and its length in bytes; 0 bytes when
// the first byte starts no valid UTF-8 sequence.
struct Zeichen {
    char32_t code = 0;
    std::size_t laenge = 0;
};

Zeichen decode(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    std::size_t n;
    char32_t c;
    if (lead < 0x80)
        return {lead, 1};
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        c = lead & 0x07;
    } else {
        return {};
    }
    // A sequence cut off by the end of the input is rejected, so only its lead byte is escaped and
    // the bytes after it are judged again.
    if (n > s.size())
        return {};
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return {};
        c = (c << 6) | (b(i) & 0x3F);
    }
    // Two-byte overlongs are already excluded because the lead range starts at 0xC2; here,
    // three-byte values under 0x800 and four-byte values under 0x10000 are the overlong forms.
    if ((n == 3 && c < 0x800) || (n == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, n};
}

// Characters that would move, hide or reorder what a terminal shows.
bool invisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void appendEscape(std::string& out, const char* format, unsigned value)
{
    char escape[12];
    out.append(escape, static_cast<std::size_t>(std::snprintf(escape, sizeof escape, format, value)));
}

} // namespace

std::string escaped(std::string_view s, std::size_t characters)
{
    std::string out;
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size();) {
        // The count is in characters, not bytes: with characters 2, "äbc" gives "äb…", while a
        // text of exactly two characters ends without "…".
        if (characters != 0 && count == characters) {
            out += "\xE2\x80\xA6"; // …
            break;
        }
        const Zeichen z = decode(s.substr(i));
        if (z.laenge == 0) {
            appendEscape(out, "\\x%02X", static_cast<unsigned char>(s[i]));
            ++i;
        } else {
            if (z.code == '\\')
                out += "\\\\";
            else if (z.code == '\t')
                out += "\\t";
            else if (z.code == '\r')
                out += "\\r";
            else if (z.code < 0x80 && invisible(z.code))
                appendEscape(out, "\\x%02X", unsigned(z.code));
            else if (invisible(z.code))
                appendEscape(out, "\\u%04X", unsigned(z.code));
            else
                out += s.substr(i, z.laenge);
            i += z.laenge;
        }
        ++count;
    }
    return out;
}

std::string quoted(std::string_view s)
{
    return "'" + escaped(s, QuotedCharacters) + "'";
}

std::string inAnfuehrung(std::string_view s)
{
    return "\xE2\x80\x9E" + escaped(s) + "\xE2\x80\x9C";
}

} // namespace pv
