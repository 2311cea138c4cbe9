// The routines of page "Sparen": the final capital from the inputs, and the
// instalment that reaches a wanted final capital. The arithmetic itself is in
// spar_formeln.cpp, shared with the savings plan.
#include "feldmuster.h"
#include "rounding.h"
#include "spar_blatt.h"
#include "spar_formeln.h"

namespace pv {

double RatenBlatt::BerechneSparAufzinsfaktor()
{
    return SparAufzinsfaktor(SparZins, SparJahre, SparMonate);
}

double RatenBlatt::BerechneSparRatenfaktor()
{
    return SparRatenfaktor(SparZins, SparJahre, SparMonate);
}

void RatenBlatt::BerechneSparEndkapital()
{
    SparEndkapital = SparEndkapitalUngerundet({SparStartkapital, SparRate, SparZins, SparJahre, SparMonate});
    // From 21474836.475 on the rounding faults: the unrounded value stays in
    // the model and the field keeps its previous text.
    SparEndkapital = aufCentsGerundet(SparEndkapital);
    zeigeErgebnis(S_Endkapital, SparEndkapital);
}

void RatenBlatt::BerechneSparRate()
{
    const Extended E = SparEndkapital;
    const Extended g = SparStartkapital * Extended::ausDouble(BerechneSparAufzinsfaktor());
    if (!(E > g)) {
        // The starting capital alone reaches the wanted final capital.
        SparRate = Real6();
    } else {
        const Extended F = Extended::ausDouble(BerechneSparRatenfaktor());
        if (!(F > Extended(0)))
            SparRate = Real6(E - SparStartkapital); // no month to pay in: the whole difference at once
        else
            SparRate = Real6((E - g) / F);
    }
    SparRate = aufCentsGerundet(SparRate);
    // A changed text runs S_Rate's change handler, which computes the final capital that
    // the instalment, now in whole cents, really reaches.
    zeigeErgebnis(S_Rate, SparRate);
}

} // namespace pv
