#pragma once
// An account kept month by month, as a clerk with a ledger would: every
// month's balance noted, the interest of each month accrued as an exact
// fraction (balance x thousandths of a percent / 1,200,000), the year's sum
// rounded half up when it is credited. The plan code forms the same sums in
// closed form (n x capital + rate x n(n+1)/2) and searches differently; the
// tests hold the two against each other.

#include <cstdint>
#include <optional>
#include <vector>

namespace pv::test {

// Rates in thousandths of a percent: 5 % is 5000.
inline std::int64_t halbAuf(__int128 zaehler, __int128 nenner)
{
    const __int128 ganz = zaehler / nenner, rest = zaehler % nenner;
    return static_cast<std::int64_t>(2 * rest >= nenner ? ganz + 1 : ganz);
}

struct RefSteuer {
    std::int64_t satzMilli = 0, pauschbetrag = 0; // satz in thousandths of a percent
    std::int64_t steuer(std::int64_t zinsen) const
    {
        const std::int64_t steuerpflichtig = zinsen > pauschbetrag ? zinsen - pauschbetrag : 0;
        return halbAuf(static_cast<__int128>(steuerpflichtig) * satzMilli, 100'000);
    }
};

struct RefJahr {
    std::int64_t einzahlungen, zinsen, steuern, kapital;
};

inline std::vector<RefJahr> refSparen(std::int64_t start, std::int64_t rate, std::int64_t zinsMilli,
                                      int jahre, int monate, std::int64_t dynamikMilli, RefSteuer steuer)
{
    std::vector<RefJahr> r{{start, 0, 0, start}};
    std::int64_t kapital = start;
    for (int j = 1; j <= jahre + (monate > 0 ? 1 : 0); ++j) {
        if (j > 1)
            rate = halbAuf(static_cast<__int128>(rate) * (100'000 + dynamikMilli), 100'000);
        const int n = j <= jahre ? 12 : monate;
        __int128 aufgelaufen = 0;
        std::int64_t eingezahlt = 0;
        for (int m = 0; m < n; ++m) {
            kapital += rate;
            eingezahlt += rate;
            aufgelaufen += static_cast<__int128>(kapital) * zinsMilli;
        }
        const std::int64_t zinsen = halbAuf(aufgelaufen, 1'200'000);
        const std::int64_t st = steuer.steuer(zinsen);
        kapital += zinsen - st;
        r.push_back({eingezahlt, zinsen, st, kapital});
    }
    return r;
}

// The withdrawals month by month: `schluss` closes the account in that month;
// without it, in the first month the capital is not above the withdrawal.
struct RefEntnahme {
    std::vector<std::int64_t> zahlungen; // every withdrawal paid, the last included
    std::vector<RefJahr> jahre;          // einzahlungen holds the year's withdrawals
};

inline RefEntnahme refEntnehmen(std::int64_t kapital, std::int64_t w, std::int64_t zinsMilli,
                                RefSteuer steuer, int hoechstMonate,
                                std::optional<int> schluss = std::nullopt)
{
    RefEntnahme r;
    __int128 aufgelaufen = 0;
    RefJahr jahr{0, 0, 0, 0};
    for (int monat = 1; monat <= hoechstMonate; ++monat) {
        const bool zu = schluss ? monat == *schluss : kapital <= w;
        if (zu) {
            const std::int64_t zinsen = halbAuf(aufgelaufen, 1'200'000);
            const std::int64_t st = steuer.steuer(zinsen);
            const std::int64_t alles = kapital + zinsen - st;
            r.zahlungen.push_back(alles);
            jahr = {jahr.einzahlungen + alles, zinsen, st, 0};
            r.jahre.push_back(jahr);
            return r;
        }
        if (kapital <= w) // only when closing in a later month: it fell short
            return r;
        kapital -= w;
        r.zahlungen.push_back(w);
        jahr.einzahlungen += w;
        aufgelaufen += static_cast<__int128>(kapital) * zinsMilli;
        if (monat % 12 == 0) {
            const std::int64_t zinsen = halbAuf(aufgelaufen, 1'200'000);
            const std::int64_t st = steuer.steuer(zinsen);
            kapital += zinsen - st;
            r.jahre.push_back({jahr.einzahlungen, zinsen, st, kapital});
            jahr = {0, 0, 0, 0};
            aufgelaufen = 0;
        }
    }
    return r;
}

} // namespace pv::test
