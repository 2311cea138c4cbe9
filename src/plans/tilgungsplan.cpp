#include "tilgungsplan.h"

#include <algorithm>

#include "betrag.h"
#include "deutsche_zahl.h"
#include "eingabewert.h"
#include "edit.h"
#include "kredit_blatt.h"

namespace pv {

namespace {

// An input of only blanks is as empty as an empty one: its default holds.
bool istLeer(std::u16string_view text)
{
    return teileEinheit(text).zahl.empty() && teileEinheit(text).art == Einheit::Keine;
}

std::string anfuehrung(std::u16string_view text)
{
    return "\u201E" + utf8(text) + "\u201C";
}

// The special repayment of each month of the year (index 0 for January) for
// a plan year, from the window's inputs; a message when they do not read.
struct Sonderplan {
    std::int64_t betrag = 0; // cents; 0: none
    int monat = 12, von = 1, bis = HoechsteMonate / 12;
    std::string meldung;

    std::int64_t fuer(int planMonat) const
    {
        const int jahr = (planMonat - 1) / 12 + 1;
        const int monatImJahr = (planMonat - 1) % 12 + 1;
        return betrag > 0 && monatImJahr == monat && jahr >= von && jahr <= bis ? betrag : 0;
    }
};

Sonderplan sonderplan(const Sondertilgungen& s)
{
    Sonderplan p;
    if (istLeer(s.betrag))
        return p; // no special repayment: the other inputs do not matter
    const auto betrag = liesBetrag(s.betrag, "Die Sondertilgung");
    if (!betrag) {
        p.meldung = betrag.meldung;
        return p;
    }
    p.betrag = *betrag;
    constexpr int Jahre = HoechsteMonate / 12;
    if (!istLeer(s.monat)) {
        const auto m = liesGanzeZahl(s.monat, "Der Monat der Sondertilgung", 1, 12);
        if (!m) {
            p.meldung = m.meldung;
            return p;
        }
        p.monat = *m;
    }
    if (!istLeer(s.von)) {
        const auto v = liesGanzeZahl(s.von, "Das erste Jahr der Sondertilgung", 1, Jahre);
        if (!v) {
            p.meldung = v.meldung;
            return p;
        }
        p.von = *v;
    }
    if (!istLeer(s.bis)) {
        const auto b = liesGanzeZahl(s.bis, "Das letzte Jahr der Sondertilgung", 1, Jahre);
        if (!b) {
            p.meldung = b.meldung;
            return p;
        }
        p.bis = *b;
    }
    if (p.bis < p.von)
        p.meldung = "Das letzte Jahr der Sondertilgung liegt vor dem ersten.";
    return p;
}

// balance * rate / 1200 in cents, halves up; the rate is exact decimal.
std::int64_t monatszinsen(std::int64_t saldo, Dezimal zins)
{
    __int128 nenner = 1200;
    for (int i = 0; i < zins.stellen; ++i)
        nenner *= 10;
    const __int128 zaehler = static_cast<__int128>(saldo) * zins.mantisse;
    const __int128 z = (2 * zaehler + nenner) / (2 * nenner);
    // Above 2^62 no instalment the plan accepts can pay it.
    constexpr __int128 Grenze = static_cast<__int128>(1) << 62;
    return static_cast<std::int64_t>(z > Grenze ? Grenze : z);
}

void jahreBilden(Tilgungsplan& plan)
{
    for (const Tilgungsmonat& m : plan.monate) {
        const int jahr = (m.monat - 1) / 12 + 1;
        if (plan.jahre.empty() || plan.jahre.back().jahr != jahr)
            plan.jahre.push_back({jahr, 0, 0, 0, 0, 0});
        Tilgungsjahr& j = plan.jahre.back();
        j.raten += m.rate;
        j.zinsen += m.zinsen;
        j.tilgung += m.tilgung;
        j.sondertilgungen += m.sondertilgung;
        j.restschuld = m.restschuld;
        plan.summe.raten += m.rate;
        plan.summe.zinsen += m.zinsen;
        plan.summe.tilgung += m.tilgung;
        plan.summe.sondertilgungen += m.sondertilgung;
    }
}

} // namespace

KreditDaten kreditDaten(const KreditBlatt& seite)
{
    return {seite.K_Summe.text(),      seite.K_Zins.text(), seite.K_Rate.text(),
            seite.K_Restschuld.text(), seite.KreditJahre,   seite.KreditMonate};
}

Tilgungsplan berechneTilgungsplan(const KreditDaten& kredit, const Sondertilgungen& sonder)
{
    Tilgungsplan plan;
    auto ohnePlan = [&plan](std::string meldung) {
        plan.meldung = std::move(meldung);
        plan.monate.clear();
        return plan;
    };

    const auto summe = einfacheZahl(kredit.summe);
    if (!summe)
        return ohnePlan("Die Kreditsumme " + anfuehrung(kredit.summe) +
                        " ist keine Zahl, mit der sich ein Tilgungsplan rechnen l\u00E4sst.");
    const auto zins = einfacheZahl(kredit.zins, 6);
    if (!zins)
        return ohnePlan("Der Nominalzins " + anfuehrung(kredit.zins) +
                        " ist keine Zahl, mit der sich ein Tilgungsplan rechnen l\u00E4sst.");
    const auto rate = einfacheZahl(kredit.rate);
    if (!rate)
        return ohnePlan("Die Monatsrate " + anfuehrung(kredit.rate) +
                        " ist keine Zahl, mit der sich ein Tilgungsplan rechnen l\u00E4sst.");

    plan.kreditsumme = gerundet(*summe, 2);
    if (plan.kreditsumme <= 0)
        return ohnePlan("Die Kreditsumme muss gr\u00F6\u00DFer als 0 sein.");
    if (zins->mantisse < 0)
        return ohnePlan("Der Nominalzins darf nicht negativ sein.");
    const std::int64_t monatsrate = gerundet(*rate, 2);
    const std::int64_t ersteZinsen = monatszinsen(plan.kreditsumme, *zins);
    if (monatsrate <= 0)
        return ohnePlan("Die Monatsrate muss gr\u00F6\u00DFer als 0 sein.");
    if (monatsrate < ersteZinsen)
        return ohnePlan("Die Monatsrate von " + centText(monatsrate) +
                        " Euro deckt nicht die Zinsen des ersten Monats (" + centText(ersteZinsen) +
                        " Euro).");
    const Sonderplan sondertilgung = sonderplan(sonder);
    if (!sondertilgung.meldung.empty())
        return ohnePlan(sondertilgung.meldung);

    std::int64_t saldo = plan.kreditsumme;
    plan.monate.reserve(HoechsteMonate);
    for (int k = 1; k <= HoechsteMonate && saldo > 0; ++k) {
        const std::int64_t zinsen = monatszinsen(saldo, *zins);
        if (saldo + zinsen <= monatsrate) {
            // The last instalment: what is left, with its interest.
            plan.monate.push_back({k, saldo + zinsen, zinsen, saldo, 0, 0});
            saldo = 0;
            break;
        }
        const std::int64_t tilgung = monatsrate - zinsen;
        saldo -= tilgung;
        // A special repayment never pays more than is still owed.
        const std::int64_t sonder = std::min(sondertilgung.fuer(k), saldo);
        saldo -= sonder;
        plan.monate.push_back({k, monatsrate, zinsen, tilgung, sonder, saldo});
    }
    if (saldo > 0)
        return ohnePlan(
            "Mit dieser Monatsrate ist der Kredit auch in 100 Jahren (1200 Monaten) nicht getilgt.");

    jahreBilden(plan);

    // The form counts the period in 16 bits, as it does itself.
    plan.markierterMonat = static_cast<std::uint16_t>(kredit.jahre * 12 + kredit.monate);
    if (plan.markierterMonat == 0)
        plan.restschuldNachLaufzeit = plan.kreditsumme;
    else if (plan.markierterMonat <= static_cast<int>(plan.monate.size()))
        plan.restschuldNachLaufzeit =
            plan.monate[static_cast<std::size_t>(plan.markierterMonat) - 1].restschuld;
    else
        plan.restschuldNachLaufzeit = 0;
    if (const auto r = einfacheZahl(kredit.restschuld, 16))
        plan.formularRestschuld = gerundet(*r, 2);
    return plan;
}

} // namespace pv
