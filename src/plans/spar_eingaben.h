#pragma once
// The savings plan window's own inputs, as typed there (empty: not used),
// and what the plan reads from page "Sparen".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pv {

class RatenBlatt;

struct SparPlanEingaben {
    std::u16string dynamik;            // % a year the instalment rises, from the second plan year on
    std::u16string steuersatz;         // % of the taxable interest
    std::u16string sparerpauschbetrag; // Euro of interest free of tax per plan year
    std::u16string inflation;          // % a year, for the capital in today's money
    std::u16string entnahmekapital;    // Euro; empty: the savings plan's final capital
    std::u16string entnahme;           // Euro a month
    std::u16string entnahmezins;       // % a year; empty: the page's rate
    std::u16string entnahmedauer;      // years
    std::u16string abgeltungsteuer;    // "ja": the tax as banks withhold it, Steuersatz ignored
    std::u16string kirchensteuer;      // 8 or 9 (%), only with the Abgeltungsteuer
    std::u16string sparbeginn;         // "MM.JJJJ": the plan then runs in calendar years
    std::u16string entnahmeDynamik;    // % a year the withdrawal rises, from its second year on

    // Any input set: the savings plan is then kept as a bank keeps an account.
    bool irgendeineGesetzt() const;
};

// The inputs by the names the window's labels and the player's
// `plan NAME TEXT` use, in the window's order.
struct SparPlanFeld {
    std::string_view name;
    std::u16string SparPlanEingaben::*eingabe;
};
std::span<const SparPlanFeld> sparPlanFelder();
// The member for a name; none for a name that is not one of them.
std::optional<std::u16string SparPlanEingaben::*> sparPlanEingabe(std::string_view name);

// What the plan reads from page "Sparen": the texts it shows for the
// amounts and the rate (read as exact decimals) and the term.
struct SparDaten {
    std::u16string startkapital, rate, zins;
    std::uint16_t jahre = 0, monate = 0;
};
SparDaten sparDaten(const RatenBlatt& seite);

} // namespace pv
