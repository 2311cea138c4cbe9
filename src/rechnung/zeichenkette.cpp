/*
 * Turns UTF-16 text into one quoted line and back. alsZeichenkette copies runs of plain units as
 * UTF-8 and escapes quotes, backslashes, control characters and unpaired surrogates.
 * ausZeichenkette accepts only a line quoted at both ends and undoes exactly those escapes.
 */
#include "zeichenkette.h"

#include <cstdint>

#include "edit.h"

namespace pv {

namespace {

// A high surrogate is half a pair when no low one follows it, and a low one when no high one
// precedes it. Such a unit has no UTF-8 form, so it is written as an escape.
bool istHalbesPaar(std::u16string_view t, std::size_t i)
{
    const char16_t c = t[i];
    if (c >= 0xD800 && c <= 0xDBFF)
        return i + 1 >= t.size() || t[i + 1] < 0xDC00 || t[i + 1] > 0xDFFF;
    if (c >= 0xDC00 && c <= 0xDFFF)
        return i == 0 || t[i - 1] < 0xD800 || t[i - 1] > 0xDBFF;
    return false;
}

bool istSteuerzeichen(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

std::string alsEscape(char16_t c)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string e = "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        e += Hex[(c >> shift) & 0xF];
    return e;
}

// Exactly four digits of either case; a shorter piece cut off at the line's end is refused.
std::optional<char16_t> hexEinheit(std::string_view vier)
{
    if (vier.size() != 4)
        return std::nullopt;
    std::uint32_t wert = 0;
    for (char h : vier) {
        int ziffer;
        if (h >= '0' && h <= '9')
            ziffer = h - '0';
        else if (h >= 'A' && h <= 'F')
            ziffer = h - 'A' + 10;
        else if (h >= 'a' && h <= 'f')
            ziffer = h - 'a' + 10;
        else
            return std::nullopt;
        wert = wert * 16 + static_cast<std::uint32_t>(ziffer);
    }
    return static_cast<char16_t>(wert);
}

} // namespace

std::string alsZeichenkette(std::u16string_view text)
{
    std::string z = "\"";
    std::size_t stueck = 0; // the start of the units not written yet
    // Flushes the plain run before position i and skips the unit at i, which the caller then
    // writes escaped.
    auto schreibeBis = [&](std::size_t i) {
        z += utf8(text.substr(stueck, i - stueck));
        stueck = i + 1;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'"' || c == u'\\') {
            schreibeBis(i);
            z += '\\';
            z += static_cast<char>(c);
        } else if (istSteuerzeichen(c) || istHalbesPaar(text, i)) {
            schreibeBis(i);
            z += alsEscape(c);
        }
    }
    schreibeBis(text.size());
    return z + "\"";
}

std::optional<std::u16string> ausZeichenkette(std::string_view zeile)
{
    if (zeile.size() < 2 || zeile.front() != '"' || zeile.back() != '"')
        return std::nullopt;
    const std::string_view innen = zeile.substr(1, zeile.size() - 2);
    std::u16string text;
    std::size_t stueck = 0;
    for (std::size_t i = 0; i < innen.size(); ++i) {
        if (innen[i] == '"')
            return std::nullopt; // a quote ends the text only at the line's end
        if (innen[i] != '\\')
            continue;
        text += utf16(innen.substr(stueck, i - stueck));
        // A backslash as the last character inside the quotes escapes nothing and is refused.
        if (i + 1 >= innen.size())
            return std::nullopt;
        const char n = innen[i + 1];
        if (n == '"' || n == '\\') {
            text += static_cast<char16_t>(n);
            i += 1;
        } else if (n == 'u') {
            const std::optional<char16_t> c = hexEinheit(innen.substr(i + 2, 4));
            if (!c)
                return std::nullopt;
            text += *c;
            // Steps past the u and its four digits. A backslash at i = 3 leaves i = 8, and stueck
            // below becomes 9.
            i += 5;
        } else {
            return std::nullopt;
        }
        stueck = i + 1;
    }
    text += utf16(innen.substr(stueck));
    return text;
}

} // namespace pv
