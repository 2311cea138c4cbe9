/*
 * Integer rounding for the account plans: each result is one 128-bit quotient (2a + b) / (2b), so
 * halves round up, and a rate enters as its mantissa over a power of ten.
 */
#include "zinsrechnung.h"

namespace pv {

namespace {

__int128 zehnHoch(int n)
{
    __int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

} // namespace

std::int64_t gerundeterQuotient(__int128 a, __int128 b)
{
    // 5 / 2 gives (10 + 2) / 4 = 3.
    return static_cast<std::int64_t>((2 * a + b) / (2 * b));
}

std::int64_t jahreszinsen(__int128 saldoMonate, Dezimal prozent)
{
    // Beyond the largest amount the plans carry the exact figure no longer
    // matters: the plan stops there with a message.
    const __int128 z = (2 * saldoMonate * prozent.mantisse + 1200 * zehnHoch(prozent.stellen)) /
                       (2 * 1200 * zehnHoch(prozent.stellen));
    // Capped one above HoechsterBetrag, so callers still see that it was exceeded.
    return static_cast<std::int64_t>(z > HoechsterBetrag ? HoechsterBetrag + 1 : z);
}

std::int64_t prozentVon(std::int64_t cents, Dezimal prozent)
{
    return gerundeterQuotient(static_cast<__int128>(cents) * prozent.mantisse,
                              100 * zehnHoch(prozent.stellen));
}

std::optional<std::int64_t> erhoeht(std::int64_t cents, Dezimal prozent, std::int64_t grenze)
{
    const __int128 nenner = 100 * zehnHoch(prozent.stellen);
    // 10,000 cents raised by 3 % (mantissa 30, one place): (20,600,000 + 1000) / 2000 = 10,300.
    const __int128 r =
        (2 * static_cast<__int128>(cents) * (nenner + prozent.mantisse) + nenner) / (2 * nenner);
    if (r > grenze)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}

} // namespace pv
