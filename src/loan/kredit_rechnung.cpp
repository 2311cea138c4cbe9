// The five computations of page "Kredit". Each reads the model values,
// stores what it must and writes its result fields. The order of every
// operation is part of the result: each step is rounded in extended
// precision exactly where it stands here.
#include <cstdint>

#include "feldmuster.h"
#include "format.h"
#include "kredit_blatt.h"
#include "rounding.h"

namespace pv {

namespace {
const Extended Eins(1);
const Extended Null(0);

// 1 + monthly rate, stored as the Real6 that Potenz is then given.
Real6 monatsfaktor(Extended zins)
{
    return Real6(zins * Extended::Zwoelfhundertstel + Eins);
}
} // namespace

// The nominal rate compounded monthly.
void KreditBlatt::BerechneKreditEffektivzins()
{
    const Real6 q = monatsfaktor(KreditZins);
    Real6 e((Extended::ausDouble(Potenz(zuDouble(q), 12)) - Eins) * Extended(100));
    e = aufCentsGerundet(e);
    zeigeErgebnis(K_Effektivzins, e);
}

void KreditBlatt::BerechneKreditRate()
{
    const Extended x =
        (KreditTilgung + KreditZins) * Kreditsumme * Extended::Hundertstel * Extended::Zwoelftel;
    KreditRate = Real6(x);
    // Stored before the rounding: a rounding that faults leaves this value.
    KreditRate = aufCentsGerundet(KreditRate);
    zeigeErgebnis(K_Rate, KreditRate);
}

// The instalment formula solved for the amount.
void KreditBlatt::BerechneKreditSumme()
{
    const Extended zinsUndTilgung = KreditZins + KreditTilgung;
    if (zinsUndTilgung <= Null)
        Kreditsumme = Real6();
    else
        Kreditsumme = Real6((KreditRate * Extended(12)) / (zinsUndTilgung * Extended::Hundertstel));
    Kreditsumme = aufCentsGerundet(Kreditsumme);
    zeigeErgebnis(K_Summe, Kreditsumme);
}

// The term in closed form: with a positive rate it depends on the two rates
// only, (1 + rate/1200)^n = (rate + repayment) / repayment.
void KreditBlatt::BerechneKreditLaufzeit()
{
    if (KreditTilgung <= Null) {
        K_Gesamt_Jahre.setText(u"inf.");
        K_Gesamt_Monate.setText(u"inf.");
        return;
    }
    Real6 n;
    if (KreditZins > Null)
        n = Real6((ln(KreditZins + KreditTilgung) - ln(KreditTilgung)) /
                  ln(KreditZins * Extended::Zwoelfhundertstel + Eins));
    else if (KreditRate > Null)
        n = Real6(Kreditsumme / KreditRate);

    // A started month counts in full. The count is kept whole, not in 16
    // bits, so that tiny rates show their true (if absurd) term of 65536
    // months and more instead of a wrapped-around one.
    const std::int32_t ganz = schneideGanzzahl(n);
    const std::int64_t monate = Extended(ganz) == n ? ganz : std::int64_t{ganz} + 1;
    K_Gesamt_Jahre.setText(ganzzahlText(monate / 12));
    K_Gesamt_Monate.setText(ganzzahlText(monate % 12));
}

void KreditBlatt::BerechneKreditRestschuld()
{
    const Real6 q = monatsfaktor(KreditZins);
    const auto n = static_cast<std::uint16_t>(KreditJahre * 12 + KreditMonate);
    Extended r;
    if (KreditTilgung <= Null) {
        r = Kreditsumme; // nothing is repaid
    } else if (KreditZins <= Null) {
        r = Real6(Kreditsumme - KreditRate * Extended(n));
    } else {
        const Extended p = Extended::ausDouble(Potenz(zuDouble(q), n));
        const Extended a = Kreditsumme * p;
        const Extended b = KreditRate * (p - Eins) / (q - Eins);
        r = Real6(a - b);
    }
    // A period that reaches or passes the end of the term leaves no debt.
    if (r < Null)
        r = Null;
    zeigeErgebnis(K_Restschuld, r);
}

} // namespace pv
