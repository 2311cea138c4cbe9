#pragma once
// The withdrawal plan: a monthly withdrawal at the start of each month while
// the capital is larger than it; interest accrues on the balance after each
// withdrawal, simple within the year and credited (rounded half up, taxed
// above the year's allowance) at its end: the end of each twelve months, or
// with a start month each 31 December. With a Dynamik the withdrawal rises
// every twelve months, rounded half up. In the first month in which
// the capital is not larger than the withdrawal the account is closed: the
// running year's interest is credited at once and everything left is paid
// out, so the capital ends at 0.00.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "besteuerung.h"
#include "betrag.h"
#include "kalendermonat.h"
#include "tabelle.h"

namespace pv {

struct Entnahmejahr {
    int jahr;                                         // from 1, or the calendar year
    std::int64_t entnahmen, zinsen, steuern, kapital; // cents; kapital at the year's end
};

struct Entnahmeplan {
    std::string meldung;             // why there is no table; empty when there is one
    std::vector<Entnahmejahr> jahre; // at most 100
    std::int64_t entnahme = 0;       // the monthly withdrawal the plan pays (in its first year)
    std::int64_t letzteEntnahme = 0; // what the closing month paid out
    // Months with a withdrawal, the last included; none while it lasts
    // longer than this plan looks (unbegrenzt, or beyond 1000 years).
    std::optional<int> monate;
    bool unbegrenzt = false; // a year's end capital was not below its start
    std::int64_t summeEntnahmen = 0, summeZinsen = 0, summeSteuern = 0;
};

struct Entnahmekonto {
    std::int64_t kapital = 0; // cents at the start, > 0
    Dezimal zins;             // % a year
    Besteuerung steuer;       // as at the start: a calendar year's allowance may be partly used
    Dezimal dynamik;          // % the withdrawal rises every twelve months
    // The calendar month of the first withdrawal: the years are then
    // calendar years. None: plan years from 1.
    std::optional<Kalendermonat> beginn;
};

// With a given withdrawal (cents a month, > 0): how long the capital lasts.
Entnahmeplan entnimm(const Entnahmekonto& konto, std::int64_t entnahme);

// The largest whole-cent first withdrawal W (rising by the Dynamik) paid in full in each of the 12 x jahre
// months: W at the start of months 1 to n-1 (the capital larger than W each
// time), and in month n the account is closed with at least W paid out.
// None when not even one cent a month can be paid.
std::optional<std::int64_t> moeglicheEntnahme(const Entnahmekonto& konto, int jahre);

// The plan of that withdrawal, closed in its last month (a message instead
// when there is none).
Entnahmeplan entnahmeFuerDauer(const Entnahmekonto& konto, int jahre);

// Jahr;Entnahmen;Zinsen;Steuern;Kapital and the "Summe" row.
Tabelle entnahmeTabelle(const Entnahmeplan& plan);

} // namespace pv
