#pragma once
// Page "Sparen": a monthly savings plan.

#include <cstdint>
#include <string_view>

#include "edit.h"
#include "extended.h"
#include "feld_kontext.h"
#include "feldzeile.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

class RatenBlatt {
public:
    explicit RatenBlatt(FeldKontext& kontext);

    static const Seite& seite(); // caption, font and every control, in tab order for the edits
    static std::span<const Feldzeile<RatenBlatt>> feldzeilen();   // every edit, in tab order
    static std::span<const Modellwert<RatenBlatt>> modellwerte(); // in the order of the reset

    // Model values.
    Real6 SparStartkapital;
    Real6 SparRate;
    Real6 SparZins;
    Real6 SparEndkapital;
    std::uint16_t SparJahre = 0;
    std::uint16_t SparMonate = 0;

    // Edits, in tab order.
    Edit S_Startkapital, S_Rate, S_Zins, S_Jahre, S_Monate, S_Endkapital;

    // Routines.
    double BerechneSparAufzinsfaktor();
    double BerechneSparRatenfaktor();
    void BerechneSparEndkapital();
    void BerechneSparRate();

    // The input edits as bound, in tab order.
    const std::vector<Feld>& felder() const { return felder_; }

private:
    std::vector<Feld> felder_;
};

} // namespace pv
