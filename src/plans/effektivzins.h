#pragma once
// The effective annual rate by the price-indication method: the rate X at
// which the instalments, each discounted by (1 + X) to the power of its time
// in years, are worth what the borrower was paid out. Fees withheld from
// the payout raise it; the nominal rate alone, compounded monthly, is what
// it gives without fees.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kredit_plan_eingaben.h"

namespace pv {

struct KreditDaten;
struct Tilgungsplan;

// A payment of the borrower: cents, paid `jahre` years after the payout
// (not the bond's `Zahlung`: one name, one type in the whole program).
struct Rueckzahlung {
    std::int64_t betrag;
    long double jahre;
};

// X in percent with auszahlung = sum of betrag x (1 + X/100)^-jahre, to
// 1e-10 percent: the root is bracketed and halved, so it never diverges and
// always ends. None without a root: a payout of 0 or less, no payment, a
// payment of 0 or less, or a time of 0 or less.
std::optional<long double> loeseEffektivzins(std::int64_t auszahlung,
                                             const std::vector<Rueckzahlung>& zahlungen);

// X rounded to two decimals, halves up, in hundredths of a percent.
std::int64_t effektivzinsGerundet(long double prozent);

// The loan's effective rate, from the plan's instalments at the page's rate
// over the whole term (without special repayments and without the follow-up:
// the contract as agreed at its start), instalment k at k/12 years, and the
// payout less Disagio and processing fee.
struct Effektivzins {
    std::optional<std::int64_t> hundertstel; // 13.91 % as 1391
    long double genau = 0;                   // the solver's percent
    std::string meldung;                     // why there is none
};
// A rate the solver cannot bracket, or one above `HoechsterEffektivzins`
// percent, is none: its message starts "nicht sinnvoll" and says why.
inline constexpr long double HoechsterEffektivzins = 1000;
Effektivzins berechneEffektivzins(const KreditDaten& kredit, const KreditPlanEingaben& eingaben);
// The same, given the course computed already for `eingaben`
// (berechneTilgungsverlauf): used where it is the contract's own plan.
Effektivzins berechneEffektivzins(const KreditDaten& kredit, const KreditPlanEingaben& eingaben,
                                  const Tilgungsplan& verlauf);

// The rate of given payments against a payout, with the same messages
// (a payout of 0 or less, no rate, a rate above HoechsterEffektivzins).
Effektivzins effektivzinsAusZahlungen(std::int64_t auszahlung, const std::vector<Rueckzahlung>& zahlungen);

// The rate a borrower really pays over the first `monate` months of the
// course as computed (berechneTilgungsverlauf): the payout against the
// instalments and special repayments of the period and the remaining debt
// paid at its end. With a monthly rate i it is (1 + i)^12 - 1, the same as
// every payment discounted by its time in years. None when the course ends
// before the period without paying the debt.
Effektivzins effektivzinsImZeitraum(const Tilgungsplan& verlauf, int monate);

// The label beside the page's own "Effektivzins", which compounds the
// nominal rate alone.
inline constexpr const char* EffektivzinsBeschriftung = "Effektiver Jahreszins (mit Geb\u00FChren, PAngV)";

// What the two rates assume, for the key figures' tooltip and the help.
inline constexpr const char* EffektivzinsAnnahmen =
    "Der effektive Jahreszins rechnet mit der ganzen Laufzeit, h\u00E4lt den Sollzins auch nach der "
    "Zinsbindung und l\u00E4sst Sondertilgungen weg; Disagio und Bearbeitungsgeb\u00FChr mindern den "
    "Auszahlungsbetrag.\nDer Effektivzins im Zeitraum rechnet mit den Raten und Sondertilgungen des "
    "Zeitraums und mit der Restschuld, die an seinem Ende auf einmal gezahlt wird.";

} // namespace pv
