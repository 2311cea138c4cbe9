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
Lauf laufe(const Entnahmekonto& konto, std::int64_t w, std::optional<int> schluss)
{
    Lauf l;
    l.plan.entnahme = w;
    Besteuerung steuer = konto.steuer;
    steuer.neuesJahr();
    std::int64_t kapital = konto.kapital, jahresanfang = kapital;
    __int128 saldo = 0; // the balances after each withdrawal, summed over the year
    Entnahmejahr jahr{1, 0, 0, 0, 0};
    const int grenze = schluss ? *schluss : 12 * LaengsteJahre;

    auto abschliessen = [&] {
        if (jahr.jahr > TabellenJahre)
            return; // the table and its sums show a hundred years
        l.plan.jahre.push_back(jahr);
        l.plan.summeEntnahmen += jahr.entnahmen;
        l.plan.summeZinsen += jahr.zinsen;
        l.plan.summeSteuern += jahr.steuern;
    };

    for (int monat = 1; monat <= grenze; ++monat) {
        const bool letzter = schluss ? monat == *schluss : !(kapital > w);
        if (schluss && !letzter && !(kapital > w)) {
            l.reicht = false;
            return l;
        }
        if (letzter) {
            const std::int64_t zinsen = jahreszinsen(saldo, konto.zins);
            const std::int64_t st = steuer.steuer(zinsen);
            const std::int64_t rest = kapital + zinsen - st;
            if (schluss && rest < w)
                l.reicht = false;
            jahr.entnahmen += rest;
            l.plan.letzteEntnahme = rest;
            jahr.zinsen += zinsen;
            jahr.steuern += st;
            jahr.kapital = 0;
            abschliessen();
            l.plan.monate = monat;
            return l;
        }
        kapital -= w;
        jahr.entnahmen += w;
        saldo += kapital;
        if (monat % 12 == 0) {
            const std::int64_t zinsen = jahreszinsen(saldo, konto.zins);
            const std::int64_t st = steuer.steuer(zinsen);
            kapital += zinsen - st;
            if (kapital > HoechsterBetrag) {
                l.zuGross = true;
                return l;
            }
            jahr.zinsen = zinsen;
            jahr.steuern = st;
            jahr.kapital = kapital;
            abschliessen();
            // Not below the year's start: every later year does the same
            // or better (more capital never earns less after tax).
            if (!schluss && !l.plan.unbegrenzt && kapital >= jahresanfang)
                l.plan.unbegrenzt = true;
            if (l.plan.unbegrenzt && jahr.jahr >= TabellenJahre)
                return l;
            jahresanfang = kapital;
            saldo = 0;
            steuer.neuesJahr();
            jahr = {jahr.jahr + 1, 0, 0, 0, 0};
        }
    }
    return l; // lasts longer than this plan looks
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
