#pragma once
// Page "Kredit": an annuity loan repaid in equal monthly instalments.

#include <cstdint>

#include "edit.h"
#include "feld_kontext.h"
#include "feldzeile.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

class KreditBlatt {
public:
    explicit KreditBlatt(FeldKontext& kontext);

    static const Seite& seite(); // caption, font and every control, in tab order for the edits
    static std::span<const Feldzeile<KreditBlatt>> feldzeilen();   // every edit, in tab order
    static std::span<const Modellwert<KreditBlatt>> modellwerte(); // in the order of the reset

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

    // What the handlers compute once their field's value is read (the rows
    // bind them; the amount and the repayment share K_SummeChange).
    void K_SummeChange();
    void K_ZinsChange();
    void K_RateClick(); // Enter in K_Rate, or a click into it: the typed instalment is taken over

    // The input edits as bound, in tab order.
    const std::vector<Feld>& felder() const { return felder_; }

private:
    std::vector<Feld> felder_;
};

} // namespace pv
