#pragma once
// The tax on interest: at each crediting, the interest above what is left of
// the plan year's allowance ("Sparerpauschbetrag") is taxed at the rate,
// rounded half up to the cent. Each plan year starts with the full allowance.

#include <algorithm>
#include <cstdint>

#include "betrag.h"
#include "zinsrechnung.h"

namespace pv {

class Besteuerung {
public:
    Besteuerung() = default; // no tax
    Besteuerung(Dezimal steuersatz, std::int64_t pauschbetrag)
        : satz_(steuersatz), pauschbetrag_(pauschbetrag), rest_(pauschbetrag)
    {
    }

    void neuesJahr() { rest_ = pauschbetrag_; }

    // The tax on one crediting of `zinsen` cents; uses up the allowance.
    std::int64_t steuer(std::int64_t zinsen)
    {
        const std::int64_t frei = std::clamp<std::int64_t>(rest_, 0, std::max<std::int64_t>(zinsen, 0));
        rest_ -= frei;
        return prozentVon(zinsen - frei, satz_);
    }

private:
    Dezimal satz_;
    std::int64_t pauschbetrag_ = 0, rest_ = 0;
};

} // namespace pv
