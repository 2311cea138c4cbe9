// Page "Kredit": its edits, built from the page's stored description, and
// the handlers of their keys, changes and clicks.
#include "loan/kredit_blatt.h"

#include "fields/keys.h"
#include "fields/parse.h"
#include "loan/kredit_seite.h"

namespace pv {

KreditBlatt::KreditBlatt(FeldKontext& kontext)
    : K_Summe(kreditSteuerelement("K_Summe"), kontext), K_Zins(kreditSteuerelement("K_Zins"), kontext),
      K_Effektivzins(kreditSteuerelement("K_Effektivzins"), kontext),
      K_Tilgung(kreditSteuerelement("K_Tilgung"), kontext), K_Rate(kreditSteuerelement("K_Rate"), kontext),
      K_Gesamt_Jahre(kreditSteuerelement("K_Gesamt_Jahre"), kontext),
      K_Gesamt_Monate(kreditSteuerelement("K_Gesamt_Monate"), kontext),
      K_Jahre(kreditSteuerelement("K_Jahre"), kontext), K_Monate(kreditSteuerelement("K_Monate"), kontext),
      K_Restschuld(kreditSteuerelement("K_Restschuld"), kontext), kontext_(kontext) {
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

const Seite& KreditBlatt::seite() {
    return kreditSeite();
}

Real6 KreditBlatt::dezimalWert(const Edit& feld) {
    return Real6(dezimalParse(feld.text(), kontext_.Fehlercode));
}

std::uint16_t KreditBlatt::ganzzahlWert(const Edit& feld) {
    return static_cast<std::uint16_t>(ganzzahlParse(feld.text(), kontext_.Fehlercode));
}

void KreditBlatt::K_SummeChange() {
    Kreditsumme = dezimalWert(K_Summe);
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_ZinsChange() {
    KreditZins = dezimalWert(K_Zins);
    BerechneKreditEffektivzins();
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_TilgungChange() {
    KreditTilgung = dezimalWert(K_Tilgung);
    BerechneKreditRate();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

void KreditBlatt::K_JahreChange() {
    KreditJahre = ganzzahlWert(K_Jahre);
    BerechneKreditRestschuld();
}

void KreditBlatt::K_MonateChange() {
    KreditMonate = ganzzahlWert(K_Monate);
    // Twelve months and more belong in the years field; the write runs this
    // handler once more, nested, with "11".
    if (KreditMonate > 11) {
        KreditMonate = 11;
        K_Monate.setText(u"11");
    }
    BerechneKreditRestschuld();
}

void KreditBlatt::dezimalTaste(const Edit& feld, char16_t& key) {
    kontext_.Eingabetext = eingabetextVon(feld.text());
    PruefeDezimalTaste(key, kontext_.Eingabetext);
}

void KreditBlatt::K_SummeKeyPress(char16_t& key) {
    dezimalTaste(K_Summe, key);
}
void KreditBlatt::K_ZinsKeyPress(char16_t& key) {
    dezimalTaste(K_Zins, key);
}
void KreditBlatt::K_TilgungKeyPress(char16_t& key) {
    dezimalTaste(K_Tilgung, key);
}
void KreditBlatt::K_JahreKeyPress(char16_t& key) {
    PruefeZiffernTaste(key);
}
void KreditBlatt::K_MonateKeyPress(char16_t& key) {
    PruefeZiffernTaste(key);
}

void KreditBlatt::K_RateKeyPress(char16_t& key) {
    dezimalTaste(K_Rate, key);
    // Enter stays a key for the edit as well.
    if (key == TasteEnter) rateUebernehmen();
}

// Also the click that merely places the caret takes the instalment over.
void KreditBlatt::K_RateClick() {
    rateUebernehmen();
}

void KreditBlatt::rateUebernehmen() {
    KreditRate = dezimalWert(K_Rate);
    // Writing the amount runs K_SummeChange, which rounds the instalment
    // to what that amount gives and writes it back over the typed text.
    BerechneKreditSumme();
    BerechneKreditLaufzeit();
    BerechneKreditRestschuld();
}

} // namespace pv
