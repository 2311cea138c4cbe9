// Page "Kredit": its edits, built from the page's stored description, and
// the handlers of their keys, changes and clicks.
#include "kredit_blatt.h"

#include "feldmuster.h"
#include "keys.h"
#include "kredit_steuerelemente.h"

namespace pv {

KreditBlatt::KreditBlatt(FeldKontext& kontext)
    : K_Summe(steuerelement(seite(), "K_Summe"), kontext), K_Zins(steuerelement(seite(), "K_Zins"), kontext),
      K_Effektivzins(steuerelement(seite(), "K_Effektivzins"), kontext),
      K_Tilgung(steuerelement(seite(), "K_Tilgung"), kontext),
      K_Rate(steuerelement(seite(), "K_Rate"), kontext),
      K_Gesamt_Jahre(steuerelement(seite(), "K_Gesamt_Jahre"), kontext),
      K_Gesamt_Monate(steuerelement(seite(), "K_Gesamt_Monate"), kontext),
      K_Jahre(steuerelement(seite(), "K_Jahre"), kontext),
      K_Monate(steuerelement(seite(), "K_Monate"), kontext),
      K_Restschuld(steuerelement(seite(), "K_Restschuld"), kontext), kontext_(kontext)
{
    K_Summe.onChange = [this] { K_SummeChange(); };
    K_Summe.onKeyPress = [this](char16_t& key) { K_SummeKeyPress(key); };
    K_Zins.onChange = [this] { K_ZinsChange(); };
    K_Zins.onKeyPress = [this](char16_t& key) { K_ZinsKeyPress(key); };
    K_Tilgung.onChange = [this] { K_TilgungChange(); };
    K_Tilgung.onKeyPress = [this](char16_t& key) { K_TilgungKeyPress(key); };
    // The instalment computes only when confirmed, never while it is typed.
    K_Rate.onKeyPress = [this](char16_t& key) { K_RateKeyPress(key); };
    K_Rate.onClick = [this] { K_RateClick(); };
    K_Jahre.onChange = [this] { K_JahreChange(); };
    K_Jahre.onKeyPress = [this](char16_t& key) { K_JahreKeyPress(key); };
    K_Monate.onChange = [this] { K_MonateChange(); };
    K_Monate.onKeyPress = [this](char16_t& key) { K_MonateKeyPress(key); };
}

const Seite& KreditBlatt::seite()
{
    return kreditSeite();
}

void KreditBlatt::K_SummeChange()
{
    Kreditsumme = dezimalWert(kontext_, K_Summe);
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_ZinsChange()
{
    KreditZins = dezimalWert(kontext_, K_Zins);
    BerechneKreditEffektivzins();
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_TilgungChange()
{
    KreditTilgung = dezimalWert(kontext_, K_Tilgung);
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_JahreChange()
{
    KreditJahre = ganzzahlWert(kontext_, K_Jahre);
    BerechneKreditRestschuld();
}

void KreditBlatt::K_MonateChange()
{
    KreditMonate = ganzzahlWert(kontext_, K_Monate);
    // Twelve months and more belong in the years field; the write runs this
    // handler once more, nested, with "11".
    if (KreditMonate > 11) {
        KreditMonate = 11;
        K_Monate.setText(u"11");
    }
    BerechneKreditRestschuld();
}

void KreditBlatt::K_SummeKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, K_Summe, key);
}
void KreditBlatt::K_ZinsKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, K_Zins, key);
}
void KreditBlatt::K_TilgungKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, K_Tilgung, key);
}
void KreditBlatt::K_JahreKeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}
void KreditBlatt::K_MonateKeyPress(char16_t& key)
{
    PruefeZiffernTaste(key);
}

void KreditBlatt::K_RateKeyPress(char16_t& key)
{
    dezimaleTaste(kontext_, K_Rate, key);
    // Enter stays a key for the edit as well.
    if (key == TasteEnter)
        rateUebernehmen();
}

// Also the click that merely places the caret takes the instalment over.
void KreditBlatt::K_RateClick()
{
    rateUebernehmen();
}

void KreditBlatt::rateUebernehmen()
{
    KreditRate = dezimalWert(kontext_, K_Rate);
    // Writing the amount runs K_SummeChange, which rounds the instalment
    // to what that amount gives and writes it back over the typed text.
    BerechneKreditSumme();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

} // namespace pv
