/*
 * Keeps the text of one form field and runs the handlers the page binds to it. Program writes
 * (setText) show the text in the window, then run onChange inside the reporter's fault limit.
 * Restores (stelleHer) show the text but run no handler, and user edits (vomBenutzerGeaendert) run
 * onChange directly without showing it again. A paste question passes the field's parse, meaning,
 * MaxLength and the length that remains to pv::einfuegung. The file also converts between UTF-8
 * descriptions and UTF-16 texts.
 */
#include "edit.h"

namespace pv {

Edit::Edit(const Steuerelement& beschreibung, FeldKontext& kontext)
    : beschreibung_(beschreibung), kontext_(kontext), text_(utf16(beschreibung.text))
{
}

void Edit::setText(std::u16string_view neu)
{
    // The early return keeps an equal write from showing the text or running the handler, so a
    // handler that writes the same value back does not run again.
    if (neu == text_)
        return;
    text_ = neu;
    // The window is updated before the handler runs, so the handler already sees the new text
    // shown.
    if (spiegel)
        spiegel(text_);
    if (onChange)
        mitFehlergrenze(kontext_.reporter, onChange);
}

void Edit::stelleHer(std::u16string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    if (spiegel)
        spiegel(text_);
}

void Edit::tasteGedrueckt(char16_t& key)
{
    if (onKeyPress)
        onKeyPress(key);
}

void Edit::vomBenutzerGeaendert(std::u16string_view neu)
{
    if (neu == text_)
        return;
    // The text is not shown again, since it came from the widget itself; assign reuses the buffer
    // that is already there.
    text_.assign(neu);
    if (onChange)
        onChange();
}

Einfuegung Edit::einfuegung(std::u16string_view zwischenablage, std::size_t markiert) const
{
    if (readOnly())
        return {};
    EinfuegeZiel ziel;
    ziel.art = zahlenart;
    ziel.sinn = sinn;
    // A MaxLength of 0 or below is passed on as 0.
    ziel.grenze = beschreibung_.maxLength > 0 ? static_cast<std::size_t>(beschreibung_.maxLength) : 0;
    // The characters that stay once the selection is replaced: 10 units with 4 selected leave 6. A
    // selection larger than the text gives 0 instead of wrapping around.
    ziel.bleibt = text_.size() > markiert ? text_.size() - markiert : 0;
    return pv::einfuegung(zwischenablage, ziel);
}

void Edit::geklickt()
{
    if (onClick)
        onClick();
}

std::u16string utf16(std::string_view s)
{
    std::u16string out;
    // The lead byte sets how many continuation bytes follow, each adding 6 bits. Example: "€" is
    // E2 82 AC, which gives 2, then 0x82, then 0x20AC. A sequence cut off at the end keeps the
    // bits read so far.
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            extra = 2;
        } else {
            cp = c & 0x07;
            extra = 3;
        }
        ++i;
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        // A code point above U+FFFF becomes a surrogate pair: U+1F600 gives 0xF600 after the
        // subtraction, then D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf8(std::u16string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // Only a high unit followed by a low unit is joined into one code point; any other
        // surrogate unit is written as U+FFFD.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD; // half a pair (the 15-unit copy may cut one): UTF-8 has no such code
        // The length of the UTF-8 sequence follows the code point's range: 1 byte below 0x80, 2
        // below 0x800, 3 below 0x10000, else 4.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace pv
