// The two factors: how the starting capital grows over the term, and what an
// instalment of 1 a month has become by its end. Interest is credited at the
// end of each full year and compounds; within a year, and over the months
// after the last full year, it is simple. Every step is an Extended
// operation in this order, rounded to a double only where noted.
#include "spar_formeln.h"

#include "extended.h"
#include "rounding.h"

namespace pv {

namespace {

// q = 1 + i * 0.01 as a double; both factors form it afresh.
double zinsfaktor(Real6 zins)
{
    return zuDouble(zins * Extended::Hundertstel + Extended(1));
}

// The simple interest of the months beyond the last full year,
// 1 + i * (M * 1/12) * 0.01, step by step.
Extended restmonatsfaktor(Real6 zins, std::uint16_t monate)
{
    Extended u = Extended(monate) * Extended::Zwoelftel;
    u = zins * u;
    u = u * Extended::Hundertstel;
    return u + Extended(1);
}

} // namespace

double SparAufzinsfaktor(Real6 zins, std::uint16_t jahre, std::uint16_t monate)
{
    const double q = zinsfaktor(zins);
    const Extended p = Extended::ausDouble(Potenz(q, jahre));
    return zuDouble(restmonatsfaktor(zins, monate) * p);
}

double SparRatenfaktor(Real6 zins, std::uint16_t jahre, std::uint16_t monate)
{
    const double q = zinsfaktor(zins);
    // Without interest (or so little that q is 1 as a double) the instalments
    // simply add up; this also keeps the division by q - 1 away from zero.
    if (!(Extended::ausDouble(q) > Extended(1)))
        return zuDouble(Extended(12) * Extended(jahre) + Extended(monate));

    // 0 + 1 + ... + M: the months of interest that the instalments of the
    // last, partial year earn together. An int counter, so that the loop ends
    // for every 16-bit M.
    int s = 0;
    for (int k = 0; k <= monate; ++k)
        s += k;

    const Extended A = Extended::ausDouble(Potenz(q, jahre)) - Extended(1);

    // Twelve instalments of 1 at the start of each month, each with simple
    // interest to the end of the year.
    Extended Y = zins * Extended::ausDouble(6.5);
    Y = Y * Extended::Hundertstel;
    Y = Y + Extended(12);

    const Extended B = (Y * A) / (Extended::ausDouble(q) - Extended(1));
    const Extended C = B * restmonatsfaktor(zins, monate);

    Extended T = Extended(s) * Extended::Zwoelftel;
    T = zins * T;
    T = T * Extended::Hundertstel;
    T = T + Extended(monate);

    return zuDouble(T + C);
}

Real6 SparEndkapitalUngerundet(const SparWerte& w)
{
    const Extended a = w.startkapital * Extended::ausDouble(SparAufzinsfaktor(w.zins, w.jahre, w.monate));
    const Extended b = w.rate * Extended::ausDouble(SparRatenfaktor(w.zins, w.jahre, w.monate));
    return Real6(b + a);
}

Real6 SparEndkapital(const SparWerte& w)
{
    return aufCentsGerundet(SparEndkapitalUngerundet(w));
}

} // namespace pv
