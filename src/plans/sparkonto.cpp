#include "sparkonto.h"

#include "besteuerung.h"
#include "kaufkraft.h"
#include "sparplan.h"
#include "zinsrechnung.h"

namespace pv {

namespace {

struct Abbruch {
    std::string meldung;
};

std::string jahrText(int jahr)
{
    return std::to_string(jahr);
}

} // namespace

Sparkonto berechneSparkonto(const SparAnnahmen& a)
{
    Sparkonto k;
    k.mitSteuern = a.mitSteuer;
    k.mitInflation = a.inflation.has_value();
    Besteuerung steuer = a.mitSteuer ? Besteuerung(a.steuersatz, a.pauschbetrag) : Besteuerung();
    const std::optional<Kaufkraft> kaufkraft =
        a.inflation ? std::optional<Kaufkraft>(Kaufkraft(*a.inflation)) : std::nullopt;
    auto heute = [&](std::int64_t kapital, int monate) -> std::optional<std::int64_t> {
        if (!kaufkraft)
            return std::nullopt;
        return kaufkraft->heute(kapital, static_cast<unsigned>(monate));
    };

    std::int64_t kapital = a.startkapital, rate = a.rate;
    k.jahre.push_back({0, 0, 0, kapital, 0, 0, kapital, heute(kapital, 0)});
    try {
        auto jahr = [&](int j, int n) {
            if (j > 1) {
                const auto r = erhoeht(rate, a.dynamik, HoechsterBetrag);
                if (!r)
                    throw Abbruch{"Die Dynamik l\u00E4sst die Monatsrate im Jahr " + jahrText(j) +
                                  " \u00FCber eine Billion Euro wachsen; so weit rechnet der Plan nicht."};
                rate = *r;
            }
            // The month-start balances after each instalment: n x capital
            // + rate x (n + (n-1) + ... + 1).
            const __int128 saldo =
                static_cast<__int128>(kapital) * n + static_cast<__int128>(rate) * n * (n + 1) / 2;
            const std::int64_t zinsen = jahreszinsen(saldo, a.zins);
            steuer.neuesJahr();
            const std::int64_t st = steuer.steuer(zinsen);
            const __int128 neu =
                static_cast<__int128>(kapital) + static_cast<__int128>(rate) * n + zinsen - st;
            if (neu > HoechsterBetrag)
                throw Abbruch{"Das Kapital \u00FCbersteigt im Jahr " + jahrText(j) +
                              " eine Billion Euro; so weit rechnet der Plan nicht."};
            kapital = static_cast<std::int64_t>(neu);
            const int seitStart = 12 * (j - 1) + n;
            k.jahre.push_back({j, n, rate, rate * n, zinsen, st, kapital, heute(kapital, seitStart)});
        };
        for (int j = 1; j <= a.jahre; ++j)
            jahr(j, 12);
        if (a.monate > 0)
            jahr(a.jahre + 1, a.monate);
    } catch (const Abbruch& abbruch) {
        k.jahre.clear();
        k.meldung = abbruch.meldung;
        return k;
    }
    for (const SparkontoJahr& j : k.jahre) {
        k.summeEinzahlungen += j.einzahlungen;
        k.summeZinsen += j.zinsen;
        k.summeSteuern += j.steuern;
    }
    return k;
}

namespace {

// The savings table, or with `monatsSpalte` the yearly overview: "Jahr"
// whole numbers only and the months of each year in a column of their own.
Tabelle kontoTabelle(const Sparkonto& konto, bool monatsSpalte)
{
    Tabelle t;
    t.kopf = {"Jahr"};
    if (monatsSpalte)
        t.kopf.push_back("Monate");
    t.kopf.insert(t.kopf.end(), {"Einzahlungen", "Zinsen", "Kapital"});
    if (konto.mitSteuern)
        t.kopf.push_back("Steuern");
    if (konto.mitInflation)
        t.kopf.push_back("Kapital heute");
    std::int64_t monate = 0;
    for (const SparkontoJahr& j : konto.jahre) {
        std::vector<Zelle> z;
        if (monatsSpalte)
            z = {Zelle::ganz(j.jahr), Zelle::ganz(j.monate)};
        else
            z = {sparjahrZelle(j.jahr, j.monate)};
        z.insert(z.end(), {Zelle::cents(j.einzahlungen), Zelle::cents(j.zinsen), Zelle::cents(j.kapital)});
        if (konto.mitSteuern)
            z.push_back(Zelle::cents(j.steuern));
        if (konto.mitInflation)
            z.push_back(Zelle::cents(j.kapitalHeute.value_or(0)));
        t.zeilen.push_back(std::move(z));
        monate += j.monate;
    }
    if (!konto.jahre.empty()) {
        t.summe = {Zelle::von("Summe")};
        if (monatsSpalte)
            t.summe.push_back(Zelle::ganz(monate));
        t.summe.insert(t.summe.end(), {Zelle::cents(konto.summeEinzahlungen), Zelle::cents(konto.summeZinsen),
                                       Zelle::leer()});
        if (konto.mitSteuern)
            t.summe.push_back(Zelle::cents(konto.summeSteuern));
        if (konto.mitInflation)
            t.summe.push_back(Zelle::leer());
    }
    return t;
}

} // namespace

Tabelle sparkontoTabelle(const Sparkonto& konto)
{
    return kontoTabelle(konto, false);
}

Tabelle sparkontoJahresTabelle(const Sparkonto& konto)
{
    return kontoTabelle(konto, true);
}

} // namespace pv
