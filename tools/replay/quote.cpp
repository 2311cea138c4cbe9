/*
 * Turns a word of a scenario into a single-quoted, one-line piece of an error message. quoted
 * walks the input one UTF-8 sequence at a time: sequenceLength finds each sequence's length and
 * decode turns it into a code point. It then escapes the backslash, tab, carriage return and
 * anything invisible reports, and copies every other character unchanged. It stops after
 * QuotedCharacters characters.
 */
#include "quote.h"

#include <cstdio>

namespace pv::replay {

namespace {

// The length of the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead)
{
    // Only the lead byte is looked at, which relies on the input being valid UTF-8; for example
    // 0xC3 gives 2 and 0xE2 gives 3.
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The length of s selects how many payload bits of the lead byte are kept; for example "é" (C3 A9)
// gives (0x03 << 6) | 0x29 = 0xE9.
char32_t decode(std::string_view s)
{
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    switch (s.size()) {
    case 1:
        return b(0);
    case 2:
        return char32_t(b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
        return char32_t(b(0) & 0x0F) << 12 | char32_t(b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    default:
        return char32_t(b(0) & 0x07) << 18 | char32_t(b(1) & 0x3F) << 12 | char32_t(b(2) & 0x3F) << 6 |
               (b(3) & 0x3F);
    }
}

// Characters that would move, hide or reorder what a terminal shows.
bool invisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string quoted(std::string_view s)
{
    std::string out = "'";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < s.size();) {
        // The limit counts characters, not bytes, and it is checked only while input remains, so a
        // word of exactly 40 characters is quoted without the "…".
        if (characters == QuotedCharacters) {
            out += "\xE2\x80\xA6"; // …
            break;
        }
        std::size_t n = sequenceLength(static_cast<unsigned char>(s[i]));
        if (n > s.size() - i)
            n = s.size() - i; // cannot happen for checked input; never read past the end
        const std::string_view character = s.substr(i, n);
        const char32_t c = decode(character);
        char escape[12];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c < 0x80 && invisible(c))
            out.append(escape, static_cast<std::size_t>(
                                   std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(c))));
        else if (invisible(c))
            out.append(escape, static_cast<std::size_t>(
                                   std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c))));
        else
            out += character;
        ++characters;
        i += n;
    }
    return out + "'";
}

} // namespace pv::replay
