// Page "Rente": its edits built from the control table, with their handlers
// bound, and what the page does with the user's keys, changes and clicks.
#include "rente_blatt.h"

#include "feldmuster.h"
#include "format.h"
#include "keys.h"
#include "rente_steuerelemente.h"

namespace pv {

WertPapierBlatt::WertPapierBlatt(FeldKontext& kontext)
    : R_Nominalwert(steuerelement(seite(), "R_Nominalwert"), kontext),
      R_Kaufkurs(steuerelement(seite(), "R_Kaufkurs"), kontext),
      R_Kaufpreis(steuerelement(seite(), "R_Kaufpreis"), kontext),
      R_tt1(steuerelement(seite(), "R_tt1"), kontext), R_mm1(steuerelement(seite(), "R_mm1"), kontext),
      R_jj1(steuerelement(seite(), "R_jj1"), kontext), R_tt2(steuerelement(seite(), "R_tt2"), kontext),
      R_mm2(steuerelement(seite(), "R_mm2"), kontext), R_jj2(steuerelement(seite(), "R_jj2"), kontext),
      R_Nominalzins(steuerelement(seite(), "R_Nominalzins"), kontext),
      R_Effektivzins(steuerelement(seite(), "R_Effektivzins"), kontext), kontext_(kontext)
{
    R_Nominalwert.onChange = [this] { R_NominalwertChange(); };
    R_Nominalwert.onKeyPress = [this](char16_t& key) { R_NominalwertKeyPress(key); };
    R_Kaufkurs.onChange = [this] { R_KaufkursChange(); };
    R_Kaufkurs.onKeyPress = [this](char16_t& key) { R_KaufkursKeyPress(key); };
    // The price has no change handler: a typed price counts only once taken
    // over by Enter or a click.
    R_Kaufpreis.onKeyPress = [this](char16_t& key) { R_KaufpreisKeyPress(key); };
    R_Kaufpreis.onClick = [this] { R_KaufpreisClick(); };
    R_tt1.onChange = [this] { R_tt1Change(); };
    R_tt1.onKeyPress = [this](char16_t& key) { R_tt1KeyPress(key); };
    R_mm1.onChange = [this] { R_mm1Change(); };
    R_mm1.onKeyPress = [this](char16_t& key) { R_mm1KeyPress(key); };
    R_jj1.onChange = [this] { R_jj1Change(); };
    R_jj1.onKeyPress = [this](char16_t& key) { R_jj1KeyPress(key); };
    R_tt2.onChange = [this] { R_tt2Change(); };
    R_tt2.onKeyPress = [this](char16_t& key) { R_tt2KeyPress(key); };
    R_mm2.onChange = [this] { R_mm2Change(); };
    R_mm2.onKeyPress = [this](char16_t& key) { R_mm2KeyPress(key); };
    R_jj2.onChange = [this] { R_jj2Change(); };
    R_jj2.onKeyPress = [this](char16_t& key) { R_jj2KeyPress(key); };
    R_Nominalzins.onChange = [this] { R_NominalzinsChange(); };
    R_Nominalzins.onKeyPress = [this](char16_t& key) { R_NominalzinsKeyPress(key); };
    // R_Effektivzins only shows the yield.
}

const Seite& WertPapierBlatt::seite()
{
    return renteSeite();
}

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
