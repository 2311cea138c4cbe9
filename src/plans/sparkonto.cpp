/*
 * Runs the bank-style account month by month in a Kontolauf that writes straight into the caller's
 * Sparkonto, then sums the rows; on failure the rows are cleared and the reason kept. Kontolauf
 * adds each instalment at the month's start and adds the balance to a 128-bit sum. At each year's
 * end and at the plan's end it credits interest on that sum, taxes it through its Besteuerung and
 * resets the year's counters. kontoTabelle turns the result into the savings table or the yearly
 * overview, adding Steuern and Kapital heute columns by the account's flags.
 */
#include "sparkonto.h"

#include "kaufkraft.h"
#include "sparplan.h"
#include "zinsrechnung.h"

namespace pv {

namespace {

// One run of the account, month by month: each month's instalment at its
// start, the balances summed until the next crediting.
class Kontolauf {
public:
    // Holds references to a and k, so both must outlive the run; berechneSparkonto uses it as a
    // temporary.
    Kontolauf(const SparAnnahmen& a, Sparkonto& k) : a_(a), k_(k), kapital_(a.startkapital), rate_(a.rate)
    {
        // The Abgeltungsteuer wins over a Steuersatz; with neither, steuer_ keeps its default
        // Besteuerung.
        if (a.abgeltungsteuer)
            steuer_ = Besteuerung::abgeltung(a.pauschbetrag, a.kirchensteuer);
        else if (a.mitSteuer)
            steuer_ = Besteuerung(a.steuersatz, a.pauschbetrag);
        if (a.inflation)
            kaufkraft_.emplace(*a.inflation);
    }

    Ergebnis<void> laufe()
    {
        // Row 0 has no months, rate, interest or tax; the starting capital is both its deposit and
        // its capital, valued today at 0 months.
        k_.jahre.push_back({0, 0, 0, kapital_, 0, 0, kapital_, heute(0)});
        const int alle = 12 * a_.jahre + a_.monate;
        for (int m = 0; m < alle; ++m) {
            // The rate rises at plan months 12, 24, …, counted from the plan's start and not from
            // the calendar. erhoeht gives no value above HoechsterBetrag.
            if (m > 0 && m % 12 == 0) {
                const auto r = erhoeht(rate_, a_.dynamik, HoechsterBetrag);
                if (!r)
                    return Grund{"Die Dynamik l\u00E4sst die Monatsrate im Jahr " + std::to_string(jahr(m)) +
                                 " \u00FCber eine Billion Euro wachsen; so weit rechnet der Plan nicht."};
                rate_ = *r;
            }
            kapital_ += rate_;
            einzahlungen_ += rate_;
            // The sum holds balances after each instalment: start 0 and a rate of 100 for three
            // months add 100 + 200 + 300 = 600.
            saldo_ += kapital_;
            ++monate_;
            // A short last year is credited too. A last month that is also a year's end is
            // credited once.
            if (m + 1 == alle || jahresende(m))
                if (auto g = gutschrift(m); !g)
                    return g;
        }
        // The month after the last one: a start plus alle months.
        if (a_.sparbeginn)
            k_.naechsterMonat = a_.sparbeginn->plus(alle);
        k_.steuerDanach = steuer_;
        return {};
    }

private:
    // Plan month m (from 0) ends a year: the twelfth of a plan year, or December.
    bool jahresende(int m) const
    {
        // With a start month, December ends the year: from October, m = 2 ends a first calendar
        // year of three months.
        return a_.sparbeginn ? a_.sparbeginn->plus(m).monat == 12 : (m + 1) % 12 == 0;
    }
    // The year plan month m falls in: the plan year from 1, or the calendar year.
    int jahr(int m) const { return a_.sparbeginn ? a_.sparbeginn->plus(m).jahr : m / 12 + 1; }

    std::optional<std::int64_t> heute(int seitStart) const
    {
        if (!kaufkraft_)
            return std::nullopt;
        // The caller passes m + 1, the months elapsed after month m.
        return kaufkraft_->heute(kapital_, static_cast<unsigned>(seitStart));
    }

    Ergebnis<void> gutschrift(int m)
    {
        const std::int64_t zinsen = jahreszinsen(saldo_, a_.zins);
        const Steuerteile teile = steuer_.teile(zinsen);
        // The plan's end within a year leaves that year's allowance as far as it is used.
        if (jahresende(m))
            steuer_.neuesJahr();
        // The sum is checked in 128 bits before it is added, so kapital_ never passes
        // HoechsterBetrag.
        if (static_cast<__int128>(kapital_) + zinsen - teile.summe() > HoechsterBetrag)
            return Grund{"Das Kapital \u00FCbersteigt im Jahr " + std::to_string(jahr(m)) +
                         " eine Billion Euro; so weit rechnet der Plan nicht."};
        kapital_ += zinsen - teile.summe();
        k_.jahre.push_back(
            {jahr(m), monate_, rate_, einzahlungen_, zinsen, teile.summe(), kapital_, heute(m + 1)});
        k_.summeTeile += teile;
        saldo_ = 0;
        einzahlungen_ = 0;
        monate_ = 0;
        return {};
    }

    const SparAnnahmen& a_;
    Sparkonto& k_;
    Besteuerung steuer_;
    std::optional<Kaufkraft> kaufkraft_;
    std::int64_t kapital_, rate_, einzahlungen_ = 0;
    __int128 saldo_ = 0; // the month-start balances since the last crediting
    int monate_ = 0;
};

} // namespace

Sparkonto berechneSparkonto(const SparAnnahmen& a)
{
    Sparkonto k;
    k.mitSteuern = a.mitSteuer;
    k.mitInflation = a.inflation.has_value();
    k.abgeltung = a.abgeltungsteuer;
    // A failed run also drops row 0, so the sums stay 0 and the tables get no rows.
    if (const Ergebnis<void> lauf = Kontolauf(a, k).laufe(); !lauf) {
        k.jahre.clear();
        k.meldung = lauf.grund();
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
    // The sum row exists only with rows; its Kapital and Kapital heute cells stay empty.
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
