#pragma once
// The bond's remaining payments as its yield discounts them: the pro-rata
// coupon of the broken period, the annual coupons and the repayment of 100,
// each with its day from the purchase (30/360), its amount per 100 and for
// the nominal value, and its present value at a yield. Their present values
// add up to the theoretical quote, so at the page's yield they sum to the
// purchase quote. Beside this yield view (30/360) each payment has its date
// and what is credited on it (the first coupon in full), and the purchase
// its settlement: the price plus the accrued interest.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stueckzinsen.h"
#include "tabelle.h"

namespace pv {

class WertPapierBlatt;

struct Zahlung {
    std::string bezeichnung;
    int tage;            // from the purchase date, 30-day months
    double jeHundert;    // per 100 of nominal value
    std::int64_t betrag; // cents, for the nominal value
    double barwert;      // per 100, at the plan's yield
    // The day it is paid and what is credited then, in cents: a coupon in
    // full; none without a settlement.
    std::optional<Kalendertag> datum;
    std::optional<std::int64_t> gutschrift;
};

struct Zahlungsplan {
    std::string meldung; // why there is no plan; empty when there is one
    double rendite = 0;  // percent p.a.
    double kurs = 0;     // the purchase quote
    std::vector<Zahlung> zahlungen;
    double summeJeHundert = 0, summeBarwerte = 0;
    std::int64_t summeBetrag = 0;

    // The settlement; a reason instead where there is none.
    std::optional<Abrechnung> abrechnung;
    std::optional<std::int64_t> abrechnungsbetrag; // price + Stückzinsen, cents
    std::string abrechnungMeldung;
    std::int64_t summeGutschrift = 0;
};

// Name and value of the settlement's key figures: Stueckzinsen,
// Abrechnungsbetrag, NaechsterKupon (empty where undefined).
std::vector<std::pair<std::string, std::string>> rentenKennzahlen(const Zahlungsplan& plan);

// At the yield the page shows (its text), or at any yield.
Zahlungsplan berechneZahlungsplan(const WertPapierBlatt& seite);
Zahlungsplan berechneZahlungsplan(const WertPapierBlatt& seite, double rendite);

// Amounts per 100 and present values with four decimals, the rest in cents.
Tabelle zahlungsTabelle(const Zahlungsplan& plan);
constexpr int StellenJeHundert = 4;

} // namespace pv
