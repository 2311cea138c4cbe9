// The computations of page "Sparen". The two factors: how the starting
// capital grows over the term, and what an instalment of 1 a month has become
// by its end. Interest is credited at the end of each full year and
// compounds; within a year, and over the months after the last full year, it
// is simple. The two results: the final capital from the inputs, and the
// instalment that reaches a wanted final capital.
#include "feldmuster.h"
#include "rounding.h"
#include "spar_blatt.h"

namespace pv {

double RatenBlatt::zinsfaktor() const
{
    return zuDouble(SparZins * Extended::Hundertstel + Extended(1));
}

Extended RatenBlatt::restmonatsfaktor() const
{
    Extended u = Extended(SparMonate) * Extended::Zwoelftel;
    u = SparZins * u;
    u = u * Extended::Hundertstel;
    return u + Extended(1);
}

double RatenBlatt::BerechneSparAufzinsfaktor()
{
    const double q = zinsfaktor();
    const Extended p = Extended::ausDouble(Potenz(q, SparJahre));
    return zuDouble(restmonatsfaktor() * p);
}

double RatenBlatt::BerechneSparRatenfaktor()
{
    const double q = zinsfaktor();
    // Without interest (or so little that q is 1 as a double) the instalments
    // simply add up; this also keeps the division by q - 1 away from zero.
    if (!(Extended::ausDouble(q) > Extended(1)))
        return zuDouble(Extended(12) * Extended(SparJahre) + Extended(SparMonate));

    // 0 + 1 + ... + M: the months of interest that the instalments of the
    // last, partial year earn together. An int counter, so that the loop ends
    // for every 16-bit M.
    int s = 0;
    for (int k = 0; k <= SparMonate; ++k)
        s += k;

    const Extended A = Extended::ausDouble(Potenz(q, SparJahre)) - Extended(1);

    // Twelve instalments of 1 at the start of each month, each with simple
    // interest to the end of the year.
    Extended Y = SparZins * Extended::ausDouble(6.5);
    Y = Y * Extended::Hundertstel;
    Y = Y + Extended(12);

    const Extended B = (Y * A) / (Extended::ausDouble(q) - Extended(1));
    const Extended C = B * restmonatsfaktor();

    Extended T = Extended(s) * Extended::Zwoelftel;
    T = SparZins * T;
    T = T * Extended::Hundertstel;
    T = T + Extended(SparMonate);

    return zuDouble(T + C);
}

void RatenBlatt::BerechneSparEndkapital()
{
    const Extended a = SparStartkapital * Extended::ausDouble(BerechneSparAufzinsfaktor());
    const Extended b = SparRate * Extended::ausDouble(BerechneSparRatenfaktor());
    SparEndkapital = Real6(b + a);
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
