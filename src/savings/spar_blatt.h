#pragma once
// Page "Sparen": a monthly savings plan.

#include <cstdint>
#include <string_view>

#include "edit.h"
#include "extended.h"
#include "feld_kontext.h"
#include "real6.h"
#include "steuerelement.h"

namespace pv {

class RatenBlatt {
public:
    explicit RatenBlatt(FeldKontext& kontext);

    static const Seite& seite(); // caption, font and every control, in tab order for the edits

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

    // Handlers. S_StartkapitalChange is the page control's change handler too.
    void S_StartkapitalChange();
    void S_RateChange();
    void S_ZinsChange();
    void S_JahreChange();
    void S_MonateChange();
    void S_StartkapitalKeyPress(char16_t& key);
    void S_RateKeyPress(char16_t& key);
    void S_ZinsKeyPress(char16_t& key);
    void S_JahreKeyPress(char16_t& key);
    void S_MonateKeyPress(char16_t& key);
    void S_EndkapitalKeyPress(char16_t& key);
    void S_EndkapitalClick();

private:
    // q = 1 + i * 0.01 as a double, and the simple interest of the months
    // beyond the last full year, 1 + i * (M * 1/12) * 0.01: both factor
    // routines form them afresh, step by step.
    double Zinsfaktor() const;
    Extended Restmonatsfaktor() const;

    FeldKontext& kontext_;
};

} // namespace pv
