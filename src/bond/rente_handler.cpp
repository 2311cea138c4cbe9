// What the page does with the user's keys, changes and clicks.
#include "bond/wertpapier_blatt.h"

#include "fields/feldmuster.h"
#include "fields/format.h"
#include "fields/keys.h"

namespace pv {

// Decimal fields.

void WertPapierBlatt::R_NominalwertChange()
{
    RenteNominalwert = dezimalWert(kontext_, R_Nominalwert);
    BerechneRenteKaufpreis();
}

void WertPapierBlatt::R_KaufkursChange()
{
    RenteKaufkurs = dezimalWert(kontext_, R_Kaufkurs);
    BerechneRenteKaufpreis();
    BerechneRenteEffektivzins();
}

void WertPapierBlatt::R_NominalzinsChange()
{
    RenteNominalzins = dezimalWert(kontext_, R_Nominalzins);
    BerechneRenteEffektivzins();
}

void WertPapierBlatt::R_NominalwertKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, R_Nominalwert, key);
}
void WertPapierBlatt::R_KaufkursKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, R_Kaufkurs, key);
}
void WertPapierBlatt::R_NominalzinsKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, R_Nominalzins, key);
}

// The price: typed text counts only once the user confirms it.

void WertPapierBlatt::preisUebernehmen()
{
    RenteKaufpreis = dezimalWert(kontext_, R_Kaufpreis);
    // Writes the nominal value; if its text changes, R_NominalwertChange
    // recomputes the price from it.
    BerechneRenteNominalwert();
}

void WertPapierBlatt::R_KaufpreisKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, R_Kaufpreis, key);
    // Enter stays in place: a single-line edit ignores it anyway.
    if (key == TasteEnter)
        preisUebernehmen();
}

void WertPapierBlatt::R_KaufpreisClick()
{
    preisUebernehmen();
}

// Dates: whole numbers with an upper bound and no lower one.

void WertPapierBlatt::datumGeaendert(Edit& feld, std::uint16_t& wert, std::uint16_t maximum)
{
    // A pasted "-1" keeps its low 16 bits, 65535, and is clamped like 31.
    wert = ganzzahlWert(kontext_, feld);
    if (wert > maximum) {
        wert = maximum;
        // Runs this handler again, nested, with the maximum; then this run
        // goes on and computes once more with the same values.
        feld.setText(ganzzahlText(maximum));
    }
    BerechneRenteRestlaufzeit();
    BerechneRenteEffektivzins();
}

void WertPapierBlatt::R_tt1Change()
{
    datumGeaendert(R_tt1, RenteKaufTag, 30);
}
void WertPapierBlatt::R_mm1Change()
{
    datumGeaendert(R_mm1, RenteKaufMonat, 12);
}
void WertPapierBlatt::R_jj1Change()
{
    datumGeaendert(R_jj1, RenteKaufJahr, 99);
}
void WertPapierBlatt::R_tt2Change()
{
    datumGeaendert(R_tt2, RenteFaelligTag, 30);
}
void WertPapierBlatt::R_mm2Change()
{
    datumGeaendert(R_mm2, RenteFaelligMonat, 12);
}
void WertPapierBlatt::R_jj2Change()
{
    datumGeaendert(R_jj2, RenteFaelligJahr, 99);
}

void WertPapierBlatt::R_tt1KeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}
void WertPapierBlatt::R_mm1KeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}
void WertPapierBlatt::R_jj1KeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}
void WertPapierBlatt::R_tt2KeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}
void WertPapierBlatt::R_mm2KeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}
void WertPapierBlatt::R_jj2KeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}

} // namespace pv
