/*
 * Checks that bytes are UTF-8 text by decoding one sequence at a time. laenge reads the lead byte,
 * the continuation bytes are folded into a code point, and that code point is refused if it is
 * overlong, above U+10FFFF, a surrogate or a control character.
 */
#include "utf8_text.h"

#include <cstdint>

namespace pv {

namespace {

// The length of the sequence starting with `b` and its smallest code point;
// 0 for a byte that cannot start one.
int laenge(unsigned char b, std::uint32_t& kleinster)
{
    if (b < 0x80)
        return 1;
    if ((b >> 5) == 0x6) {
        kleinster = 0x80;
        return 2;
    }
    if ((b >> 4) == 0xE) {
        kleinster = 0x800;
        return 3;
    }
    if ((b >> 3) == 0x1E) {
        kleinster = 0x10000;
        return 4;
    }
    return 0;
}

bool istSteuerzeichen(std::uint32_t c)
{
    if (c == '\t' || c == '\n' || c == '\r')
        return false;
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

} // namespace

bool istUtf8Text(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::uint32_t kleinster = 0;
        const int n = laenge(b, kleinster);
        if (n == 0 || i + static_cast<std::size_t>(n) > bytes.size())
            return false;
        // The lead byte keeps only its payload bits: for n = 2, 0x7F >> 2 = 0x1F keeps five.
        std::uint32_t c = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((f >> 6) != 0x2)
                return false;
            c = (c << 6) | (f & 0x3F);
        }
        // kleinster catches overlong forms: C0 80 decodes to 0, which is below 0x80, so it is
        // refused.
        if (c < kleinster || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) || istSteuerzeichen(c))
            return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace pv
