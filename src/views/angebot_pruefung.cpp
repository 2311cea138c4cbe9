/*
 * Decides whether the loan page's four inputs can be stored as an offer, and names the refusing
 * field by its caption on the page.
 */
#include "angebot_pruefung.h"

#include <string>

#include "accessible_names.h"
#include "hauptfenster.h"

namespace pv {

namespace {

// "„Kreditsumme“", as the page's caption names the field.
std::string feldname(const Edit& feld)
{
    // Uses the field's own name when its row has no caption ending in a colon.
    const std::string name = accessibleText(KreditBlatt::seite(), feld.beschreibung()).name;
    return "\u201E" + (name.empty() ? std::string(feld.name()) : name) + "\u201C";
}

bool aufDerKreditseite(const Edit* feld)
{
    // Compares addresses, so the field's description must be one of the loan page's own entries; a
    // null field gives false.
    for (const Steuerelement& s : KreditBlatt::seite().controls)
        if (feld && &s == &feld->beschreibung())
            return true;
    return false;
}

} // namespace

Ergebnis<void> angebotMoeglich(const THauptFenster& form)
{
    const KreditBlatt& k = form.Kredit;
    // A field holding only spaces counts as empty; the first empty one in this order is named.
    for (const Edit* feld : {&k.K_Summe, &k.K_Zins, &k.K_Tilgung, &k.K_Rate})
        if (feld->text().find_first_not_of(u' ') == std::u16string::npos)
            return Grund{"Kein Angebot gemerkt: das Feld " + feldname(*feld) + " ist leer."};
    // A fault on another page does not block the offer.
    if (const Edit* fehler = form.feldMitFehler(); aufDerKreditseite(fehler))
        return Grund{"Kein Angebot gemerkt: das Feld " + feldname(*fehler) +
                     " zeigt einen Fehler, die Ergebnisse sind nicht neu berechnet."};
    return {};
}

} // namespace pv
