/*
 * Key filters that rewrite the key in place; a rejected key becomes TasteVerworfen.
 */
#include "keys.h"

namespace pv {

void PruefeDezimalTaste(char16_t& key, std::u16string_view eingabetext)
{
    if (key == u',') {
        key = u'.';
    } else if (!(key == TasteRueck || key == TasteEnter || key == u'.' || (key >= u'0' && key <= u'9'))) {
        key = TasteVerworfen;
    }
    // Runs after the comma rewrite, so a comma typed into a text that already holds a dot is
    // discarded as well.
    if (key == u'.' && eingabetext.find(u'.') != std::u16string_view::npos)
        key = TasteVerworfen;
}

void PruefeZiffernTaste(char16_t& key)
{
    if (!(key == TasteRueck || key == TasteEnter || (key >= u'0' && key <= u'9')))
        key = TasteVerworfen;
}

std::u16string eingabetextVon(std::u16string_view text)
{
    return std::u16string(text.substr(0, 15));
}

} // namespace pv
