#pragma once
// The savings plan's inputs read into exact values, each checked: the page's
// amounts and rate and the plan window's own inputs. An input that cannot be
// used gives a German message instead.

#include <cstdint>
#include <optional>
#include <string>

#include "betrag.h"
#include "ergebnis.h"
#include "kalendermonat.h"
#include "spar_eingaben.h"

namespace pv {

// The longest plan, in years (savings and withdrawal alike).
constexpr int HoechsteJahre = 100;

struct SparAnnahmen {
    std::int64_t startkapital = 0, rate = 0; // cents
    Dezimal zins;                            // % a year
    int jahre = 0, monate = 0;

    Dezimal dynamik; // 0 when not set
    bool mitSteuer = false;
    Dezimal steuersatz;
    bool abgeltungsteuer = false;  // the tax as banks withhold it instead of the Steuersatz
    int kirchensteuer = 0;         // %, 0: none
    std::int64_t pauschbetrag = 0; // cents per plan (or calendar) year
    std::optional<Dezimal> inflation;
    std::optional<Kalendermonat> sparbeginn; // the plan then runs in calendar years

    std::optional<std::int64_t> entnahmekapital; // none: the savings plan's final capital
    std::optional<std::int64_t> entnahme;        // cents a month
    Dezimal entnahmezins;                        // the page's rate when not set
    std::optional<int> entnahmedauer;            // years
    Dezimal entnahmeDynamik;                     // 0 when not set

    bool mitEntnahme() const { return entnahme || entnahmedauer; }
};

// The values, or the first input that cannot be used and why.
Ergebnis<SparAnnahmen> liesSparAnnahmen(const SparDaten& seite, const SparPlanEingaben& eingaben);

} // namespace pv
