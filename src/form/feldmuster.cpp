/*
 * The steps every numeric field shares: a key press first refreshes the shared Eingabetext so the
 * filter sees the text as it was before the key, each parse leaves its failure position in the
 * shared Fehlercode, and a control is looked up by name in its page's table.
 */
#include "feldmuster.h"

#include <stdexcept>
#include <string>

#include "ergebnistext.h"
#include "keys.h"
#include "parse.h"

namespace pv {

void dezimaleTaste(FeldKontext& kontext, const Edit& feld, char16_t& key)
{
    kontext.Eingabetext = eingabetextVon(feld.text());
    PruefeDezimalTaste(key, kontext.Eingabetext);
}

Real6 dezimalWert(FeldKontext& kontext, const Edit& feld)
{
    return Real6(dezimalParse(feld.text(), kontext.Fehlercode));
}

std::uint16_t ganzzahlWert(FeldKontext& kontext, const Edit& feld)
{
    return static_cast<std::uint16_t>(ganzzahlParse(feld.text(), kontext.Fehlercode));
}

void zeigeErgebnis(Edit& feld, Extended wert)
{
    const int schnitt = feld.beschreibung().schnitt;
    // A schnitt of 0 or less passes npos, so the result text is never cut.
    feld.setText(ergebnistext(wert, schnitt > 0 ? static_cast<std::size_t>(schnitt) : std::u16string::npos));
}

const Steuerelement& steuerelement(const Seite& seite, std::string_view name)
{
    for (const Steuerelement& s : seite.controls)
        if (s.name == name)
            return s;
    throw std::logic_error("page " + std::string(seite.caption) + " has no control " + std::string(name));
}

} // namespace pv
