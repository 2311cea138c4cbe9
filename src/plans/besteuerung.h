#pragma once
// The tax on interest. At each crediting the interest above what is left
// of the year's allowance ("Sparerpauschbetrag") is taxed; each year starts
// with the full allowance. Either at one rate, rounded half up to the cent,
// or as banks withhold it: 25 % capital gains tax (with church tax of k %
// the amount / (4 + k/100), which lets the church tax reduce it), 5.5 %
// solidarity surcharge on it and k % church tax on it, each in whole cents
// with the fractions of a cent dropped.

#include <algorithm>
#include <cstdint>

#include "betrag.h"
#include "zinsrechnung.h"

namespace pv {

// The three parts a bank withholds, in cents.
struct Steuerteile {
    std::int64_t kapitalertragsteuer = 0, solidaritaetszuschlag = 0, kirchensteuer = 0;

    std::int64_t summe() const { return kapitalertragsteuer + solidaritaetszuschlag + kirchensteuer; }
    Steuerteile& operator+=(const Steuerteile& t)
    {
        kapitalertragsteuer += t.kapitalertragsteuer;
        solidaritaetszuschlag += t.solidaritaetszuschlag;
        kirchensteuer += t.kirchensteuer;
        return *this;
    }
};

// The withholding on `cents` of taxable interest with church tax of
// `kirchensteuer` % (0: none).
inline Steuerteile abgeltungsteuer(std::int64_t cents, int kirchensteuer)
{
    Steuerteile t;
    if (cents <= 0)
        return t;
    // amount / (4 + k/100) = amount x 100 / (400 + k); truncated as a bank does.
    t.kapitalertragsteuer = cents * 100 / (400 + kirchensteuer);
    t.solidaritaetszuschlag = t.kapitalertragsteuer * 55 / 1000;
    t.kirchensteuer = t.kapitalertragsteuer * kirchensteuer / 100;
    return t;
}

class Besteuerung {
public:
    Besteuerung() = default; // no tax
    // At one rate.
    Besteuerung(Dezimal steuersatz, std::int64_t pauschbetrag)
        : satz_(steuersatz), pauschbetrag_(pauschbetrag), rest_(pauschbetrag)
    {
    }
    // As banks withhold it, with church tax of `kirchensteuer` % (0: none).
    static Besteuerung abgeltung(std::int64_t pauschbetrag, int kirchensteuer)
    {
        Besteuerung b({}, pauschbetrag);
        b.abgeltung_ = true;
        b.kirchensteuer_ = kirchensteuer;
        return b;
    }

    void neuesJahr() { rest_ = pauschbetrag_; }
    bool istAbgeltung() const { return abgeltung_; }

    // The tax on one crediting of `zinsen` cents; uses up the allowance.
    // At one rate all of it counts as the capital gains tax.
    Steuerteile teile(std::int64_t zinsen)
    {
        const std::int64_t frei = std::clamp<std::int64_t>(rest_, 0, std::max<std::int64_t>(zinsen, 0));
        rest_ -= frei;
        if (abgeltung_)
            return abgeltungsteuer(zinsen - frei, kirchensteuer_);
        return {prozentVon(zinsen - frei, satz_), 0, 0};
    }
    std::int64_t steuer(std::int64_t zinsen) { return teile(zinsen).summe(); }

private:
    Dezimal satz_;
    std::int64_t pauschbetrag_ = 0, rest_ = 0;
    bool abgeltung_ = false;
    int kirchensteuer_ = 0;
};

} // namespace pv
