#include "entnahmeplan.h"

#include "zinsrechnung.h"

namespace pv {

namespace {

// How far a plan whose capital still falls is followed for its length.
constexpr int LaengsteJahre = 1000;
constexpr int TabellenJahre = 100;

struct Lauf {
    Entnahmeplan plan;
    bool reicht = true;   // every withdrawal paid in full (closing in month `schluss`)
    bool zuGross = false; // the capital passed the largest amount
};

// Month by month. Without `schluss` the account closes in the first month
// the capital is not larger than the withdrawal; with it, it closes in that
// month, and every earlier one must pay the withdrawal in full.
class Entnahmelauf {
public:
    Entnahmelauf(const Entnahmekonto& konto, std::int64_t w, std::optional<int> schluss)
        : konto_(konto), schluss_(schluss), steuer_(konto.steuer), w_(w), kapital_(konto.kapital),
          jahresanfang_(konto.kapital)
    {
        l_.plan.entnahme = w;
        jahr_ = {konto.beginn ? konto.beginn->jahr : 1, 0, 0, 0, 0};
    }

    Lauf laufe()
    {
        const int grenze = schluss_ ? *schluss_ : 12 * LaengsteJahre;
        for (int monat = 1; monat <= grenze; ++monat) {
            if (monat > 1 && (monat - 1) % 12 == 0)
                steigere();
            const bool letzter = schluss_ ? monat == *schluss_ : !(kapital_ > w_);
            if (schluss_ && !letzter && !(kapital_ > w_)) {
                l_.reicht = false;
                return l_;
            }
            if (letzter) {
                schliesse(monat);
                return l_;
            }
            kapital_ -= w_;
            jahr_.entnahmen += w_;
            saldo_ += kapital_;
            ++monateImJahr_;
            if (jahresende(monat) && !gutschrift())
                return l_;
        }
        return l_; // lasts longer than this plan looks
    }

private:
    // The withdrawal rises; one past the largest amount closes the account anyway.
    void steigere()
    {
        const auto w = erhoeht(w_, konto_.dynamik, HoechsterBetrag);
        w_ = w ? *w : HoechsterBetrag;
    }

    // Month `monat` (from 1) ends a year: the twelfth of a plan year, or December.
    bool jahresende(int monat) const
    {
        return konto_.beginn ? konto_.beginn->plus(monat - 1).monat == 12 : monat % 12 == 0;
    }

    // The closing month: the running year's interest, and all that is left paid out.
    void schliesse(int monat)
    {
        const std::int64_t zinsen = jahreszinsen(saldo_, konto_.zins);
        const std::int64_t st = steuer_.steuer(zinsen);
        const std::int64_t rest = kapital_ + zinsen - st;
        if (schluss_ && rest < w_)
            l_.reicht = false;
        jahr_.entnahmen += rest;
        l_.plan.letzteEntnahme = rest;
        jahr_.zinsen += zinsen;
        jahr_.steuern += st;
        jahr_.kapital = 0;
        abschliessen();
        l_.plan.monate = monat;
    }

    // The year's end: its interest credited. False when the plan ends here.
    bool gutschrift()
    {
        const std::int64_t zinsen = jahreszinsen(saldo_, konto_.zins);
        const std::int64_t st = steuer_.steuer(zinsen);
        kapital_ += zinsen - st;
        if (kapital_ > HoechsterBetrag) {
            l_.zuGross = true;
            return false;
        }
        jahr_.zinsen = zinsen;
        jahr_.steuern = st;
        jahr_.kapital = kapital_;
        abschliessen();
        // A full year not below its start, at a withdrawal that does not
        // rise: every later year does the same or better (more capital never
        // earns less after tax).
        const bool voll = monateImJahr_ == 12 && konto_.dynamik.mantisse == 0;
        if (!schluss_ && !l_.plan.unbegrenzt && voll && kapital_ >= jahresanfang_)
            l_.plan.unbegrenzt = true;
        if (l_.plan.unbegrenzt && jahre_ >= TabellenJahre)
            return false;
        jahresanfang_ = kapital_;
        saldo_ = 0;
        monateImJahr_ = 0;
        steuer_.neuesJahr();
        jahr_ = {jahr_.jahr + 1, 0, 0, 0, 0};
        return true;
    }

    void abschliessen()
    {
        if (++jahre_ > TabellenJahre)
            return; // the table and its sums show a hundred years
        l_.plan.jahre.push_back(jahr_);
        l_.plan.summeEntnahmen += jahr_.entnahmen;
        l_.plan.summeZinsen += jahr_.zinsen;
        l_.plan.summeSteuern += jahr_.steuern;
    }

    const Entnahmekonto& konto_;
    const std::optional<int> schluss_;
    Lauf l_;
    Besteuerung steuer_;
    std::int64_t w_, kapital_, jahresanfang_;
    __int128 saldo_ = 0; // the balances after each withdrawal, summed over the year
    Entnahmejahr jahr_{};
    int jahre_ = 0, monateImJahr_ = 0;
};

Lauf laufe(const Entnahmekonto& konto, std::int64_t w, std::optional<int> schluss)
{
    return Entnahmelauf(konto, w, schluss).laufe();
}

const char* ZuGross =
    "Das Kapital \u00FCbersteigt eine Billion Euro; so weit rechnet der Entnahmeplan nicht.";

} // namespace

Entnahmeplan entnimm(const Entnahmekonto& konto, std::int64_t entnahme)
{
    Lauf l = laufe(konto, entnahme, std::nullopt);
    if (l.zuGross) {
        Entnahmeplan p;
        p.meldung = ZuGross;
        p.entnahme = entnahme;
        p.unbegrenzt = l.plan.unbegrenzt;
        return p;
    }
    return l.plan;
}

std::optional<std::int64_t> moeglicheEntnahme(const Entnahmekonto& konto, int jahre)
{
    const int n = 12 * jahre;
    // Paid in full for W means paid in full for every smaller W: less taken
    // leaves every balance larger, and a larger balance never earns less
    // after rounding and tax. So the largest W is found by bisection.
    auto reicht = [&](std::int64_t w) {
        const Lauf l = laufe(konto, w, n);
        return l.zuGross || l.reicht; // a capital past the limit pays anything
    };
    if (!reicht(1))
        return std::nullopt;
    if (reicht(konto.kapital))
        return konto.kapital; // one month, or a capital that grows past the limit
    std::int64_t gut = 1, schlecht = konto.kapital;
    while (schlecht - gut > 1) {
        const std::int64_t mitte = gut + (schlecht - gut) / 2;
        if (reicht(mitte))
            gut = mitte;
        else
            schlecht = mitte;
    }
    return gut;
}

Entnahmeplan entnahmeFuerDauer(const Entnahmekonto& konto, int jahre)
{
    Entnahmeplan p;
    const auto w = moeglicheEntnahme(konto, jahre);
    if (!w) {
        p.meldung = "Das Kapital reicht nicht f\u00FCr eine Entnahme von einem Cent im Monat \u00FCber " +
                    std::to_string(jahre) + (jahre == 1 ? " Jahr." : " Jahre.");
        return p;
    }
    Lauf l = laufe(konto, *w, 12 * jahre);
    if (l.zuGross) {
        p.meldung = ZuGross;
        p.entnahme = *w;
        return p;
    }
    return l.plan;
}

Tabelle entnahmeTabelle(const Entnahmeplan& plan)
{
    Tabelle t;
    t.kopf = {"Jahr", "Entnahmen", "Zinsen", "Steuern", "Kapital"};
    for (const Entnahmejahr& j : plan.jahre)
        t.zeilen.push_back({Zelle::ganz(j.jahr), Zelle::cents(j.entnahmen), Zelle::cents(j.zinsen),
                            Zelle::cents(j.steuern), Zelle::cents(j.kapital)});
    if (!plan.jahre.empty())
        t.summe = {Zelle::von("Summe"), Zelle::cents(plan.summeEntnahmen), Zelle::cents(plan.summeZinsen),
                   Zelle::cents(plan.summeSteuern), Zelle::leer()};
    return t;
}

} // namespace pv
