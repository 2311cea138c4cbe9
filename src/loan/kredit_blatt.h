#pragma once
// Page "Kredit": an annuity loan repaid in equal monthly instalments.

#include <cstdint>

#include "edit.h"
#include "feld_kontext.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

class KreditBlatt {
public:
    explicit KreditBlatt(FeldKontext& kontext);

    static const Seite& seite(); // caption, font and every control, in tab order for the edits

    // Model values.
    Real6 Kreditsumme;
    Real6 KreditZins;
    Real6 KreditTilgung;
    Real6 KreditRate;
    std::uint16_t KreditJahre = 0;
    std::uint16_t KreditMonate = 0;

    // Edits, in tab order.
    Edit K_Summe, K_Zins, K_Effektivzins, K_Tilgung, K_Rate, K_Gesamt_Jahre, K_Gesamt_Monate, K_Jahre,
        K_Monate, K_Restschuld;

    // Routines.
    void BerechneKreditEffektivzins();
    void BerechneKreditRate();
    void BerechneKreditSumme();
    void BerechneKreditLaufzeit();
    void BerechneKreditRestschuld();

    // Handlers.
    void K_SummeChange();
    void K_ZinsChange();
    void K_TilgungChange();
    void K_JahreChange();
    void K_MonateChange();
    void K_SummeKeyPress(char16_t& key);
    void K_ZinsKeyPress(char16_t& key);
    void K_TilgungKeyPress(char16_t& key);
    void K_RateKeyPress(char16_t& key);
    void K_JahreKeyPress(char16_t& key);
    void K_MonateKeyPress(char16_t& key);
    void K_RateClick();

private:
    // Enter in K_Rate or a click into it: the typed instalment is taken over.
    void rateUebernehmen();

    FeldKontext& kontext_;
};

} // namespace pv
