// The two results of the savings plan: the final capital from the inputs,
// and the instalment that reaches a wanted final capital.
#include "fields/format.h"
#include "fields/rounding.h"
#include "savings/raten_blatt.h"

namespace pv {

void RatenBlatt::BerechneSparEndkapital()
{
    const Extended a = SparStartkapital * Extended::ausDouble(BerechneSparAufzinsfaktor());
    const Extended b = SparRate * Extended::ausDouble(BerechneSparRatenfaktor());
    SparEndkapital = Real6(b + a);
    // From 21474836.475 on the rounding faults: the unrounded value stays in
    // the model and the field keeps its previous text.
    SparEndkapital = aufCentsGerundet(SparEndkapital);
    S_Endkapital.setText(zweiDezimalen(SparEndkapital));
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
    // A changed text runs S_RateChange, which computes the final capital that
    // the instalment, now in whole cents, really reaches.
    S_Rate.setText(zweiDezimalen(SparRate));
}

} // namespace pv
