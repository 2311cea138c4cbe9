#pragma once
// The savings plan as a bank keeps the account: whole cents; each plan
// year's interest is the sum of the month-start balances (after the month's
// instalment) x rate / 1200, rounded half up at the crediting at the year's
// end (a short last year the same over its months), taxed above the year's
// allowance at once; from the second plan year on the instalment rises by
// the Dynamik, rounded half up; each row also in today's money.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "spar_annahmen.h"
#include "tabelle.h"

namespace pv {

struct SparkontoJahr {
    int jahr;   // 0: the start, with the starting capital as its deposit
    int monate; // months of that year: 12, or the months after the last full year
    std::int64_t rate, einzahlungen, zinsen, steuern, kapital; // cents; zinsen before tax
    std::optional<std::int64_t> kapitalHeute;
};

struct Sparkonto {
    std::string meldung; // why there is no plan; empty when there is one
    std::vector<SparkontoJahr> jahre;
    std::int64_t summeEinzahlungen = 0, summeZinsen = 0, summeSteuern = 0;
    bool mitSteuern = false, mitInflation = false; // the table's extra columns
};

Sparkonto berechneSparkonto(const SparAnnahmen& a);

// Jahr;Einzahlungen;Zinsen;Kapital as the page's plan, then Steuern (with a
// Steuersatz) and Kapital heute (with Inflation).
Tabelle sparkontoTabelle(const Sparkonto& konto);
// The same as "Jahresübersicht exportieren…" writes it: "Jahr" whole
// numbers only, the months of each year in a "Monate" column after it.
Tabelle sparkontoJahresTabelle(const Sparkonto& konto);

} // namespace pv
