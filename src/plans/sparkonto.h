#pragma once
// The savings plan as a bank keeps the account: whole cents; each year's
// interest is the sum of the month-start balances (after the month's
// instalment) x rate / 1200, rounded half up at the crediting at the year's
// end (a short last year the same over its months), taxed above the year's
// allowance at once; every twelve months from the start the instalment
// rises by the Dynamik, rounded half up; each row also in today's money.
// The years are the plan's own (the first starts in its first month) or,
// with a start month, calendar years: interest credited on 31 December and
// at the plan's end, each calendar year with its full allowance.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "besteuerung.h"
#include "spar_annahmen.h"
#include "tabelle.h"

namespace pv {

struct SparkontoJahr {
    int jahr;   // 0: the start, with the starting capital as its deposit; else the plan or calendar year
    int monate; // months of that year: 12, or the months after the last full year
    std::int64_t rate, einzahlungen, zinsen, steuern, kapital; // cents; zinsen before tax
    std::optional<std::int64_t> kapitalHeute;
};

struct Sparkonto {
    std::string meldung; // why there is no plan; empty when there is one
    std::vector<SparkontoJahr> jahre;
    std::int64_t summeEinzahlungen = 0, summeZinsen = 0, summeSteuern = 0;
    bool mitSteuern = false, mitInflation = false; // the table's extra columns
    bool abgeltung = false;                        // taxed as banks withhold it: its parts below
    Steuerteile summeTeile;
    // With a start month: the calendar month after the plan's last one, and
    // the allowance of that calendar year still left (a withdrawal plan
    // goes on from there).
    std::optional<Kalendermonat> naechsterMonat;
    Besteuerung steuerDanach;
};

Sparkonto berechneSparkonto(const SparAnnahmen& a);

// Jahr;Einzahlungen;Zinsen;Kapital as the page's plan, then Steuern (with a
// Steuersatz) and Kapital heute (with Inflation).
Tabelle sparkontoTabelle(const Sparkonto& konto);
// The same as "Jahresübersicht exportieren…" writes it: "Jahr" whole
// numbers only, the months of each year in a "Monate" column after it.
Tabelle sparkontoJahresTabelle(const Sparkonto& konto);

} // namespace pv
