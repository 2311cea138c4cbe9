#include "tilgungsplan.h"

#include <algorithm>

#include "betrag.h"
#include "deutsche_zahl.h"
#include "deutsche_zahlen.h"
#include "edit.h"
#include "eingabewert.h"
#include "ergebnis.h"
#include "kredit_blatt.h"
#include "rate_aus_laufzeit.h"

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

// The special repayment of a plan month, from the window's inputs; a
// message when they do not read. Without a payout month the years are the
// plan's own (year 1 is months 1 to 12) and the month is the plan year's;
// with one, month and years are the calendar's, the years held here as
// calendar years whichever way they were typed (sondertilgungsJahr).
struct Sonderplan {
    std::int64_t betrag = 0; // cents; 0: none
    int monat = SondertilgungStandardMonat, von = SondertilgungStandardVon, bis = SondertilgungStandardBis;
    std::optional<Kalendermonat> auszahlung;
    std::string meldung;

    std::int64_t fuer(int planMonat) const
    {
        int jahr = (planMonat - 1) / 12 + 1;
        int monatImJahr = (planMonat - 1) % 12 + 1;
        if (auszahlung) {
            const Kalendermonat d = auszahlung->plus(planMonat);
            jahr = d.jahr;
            monatImJahr = d.monat;
        }
        return betrag > 0 && monatImJahr == monat && jahr >= von && jahr <= bis ? betrag : 0;
    }
};

// The years of the special repayments as read into `p`; false, with the
// message set, when one does not read.
bool sonderJahreLesen(const Sondertilgungen& s, Sonderplan& p)
{
    if (p.auszahlung) {
        // Empty inputs: from the first year of instalments to the last year a plan can have.
        p.von = p.auszahlung->plus(1).jahr;
        p.bis = p.von + SondertilgungStandardBis - 1;
    }
    const std::pair<const std::u16string*, int*> jahre[] = {{&s.von, &p.von}, {&s.bis, &p.bis}};
    const char* namen[] = {"Das erste Jahr der Sondertilgung", "Das letzte Jahr der Sondertilgung"};
    for (std::size_t i = 0; i < 2; ++i) {
        if (istLeer(*jahre[i].first))
            continue;
        const Ergebnis<SondertilgungsJahr> j = sondertilgungsJahr(*jahre[i].first, namen[i], p.auszahlung);
        if (!j) {
            p.meldung = j.grund();
            return false;
        }
        *jahre[i].second = p.auszahlung ? j->kalenderjahr : j->planjahr;
    }
    if (p.bis < p.von) {
        p.meldung = "Das letzte Jahr der Sondertilgung liegt vor dem ersten.";
        return false;
    }
    return true;
}

Sonderplan sonderplan(const Sondertilgungen& s, std::optional<Kalendermonat> auszahlung)
{
    Sonderplan p;
    p.auszahlung = auszahlung;
    if (istLeer(s.betrag))
        return p; // no special repayment: the other inputs do not matter
    const auto betrag = liesBetrag(s.betrag, "Die Sondertilgung");
    if (!betrag) {
        p.meldung = betrag.grund();
        return p;
    }
    p.betrag = *betrag;
    if (!istLeer(s.monat)) {
        const auto m = liesGanzeZahl(s.monat, "Der Monat der Sondertilgung", 1, 12);
        if (!m) {
            p.meldung = m.grund();
            return p;
        }
        p.monat = *m;
    }
    sonderJahreLesen(s, p);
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

// a + b, exact, at the finer of their decimal places.
Dezimal satzSumme(Dezimal a, Dezimal b)
{
    while (a.stellen < b.stellen) {
        a.mantisse *= 10;
        ++a.stellen;
    }
    while (b.stellen < a.stellen) {
        b.mantisse *= 10;
        ++b.stellen;
    }
    return {a.mantisse + b.mantisse, a.stellen};
}

// prozent % of `cents`, in cents, halves up.
std::int64_t anteil(std::int64_t cents, Dezimal prozent)
{
    __int128 nenner = 100;
    for (int i = 0; i < prozent.stellen; ++i)
        nenner *= 10;
    return static_cast<std::int64_t>((2 * static_cast<__int128>(cents) * prozent.mantisse + nenner) /
                                     (2 * nenner));
}

// The window's financing inputs as read: the fixed-rate period with its
// follow-up, the payout month and the fees.
struct Finanzierungsdaten {
    int zinsbindung = 0; // months
    std::optional<Dezimal> anschlusszins, anschlusstilgung;
    std::optional<Kalendermonat> auszahlung;
    std::int64_t gebuehr = 0;
    std::optional<Dezimal> disagio;
    std::string meldung;
};

Finanzierungsdaten finanzierungsdaten(const KreditPlanEingaben& e)
{
    Finanzierungsdaten f;
    auto fehler = [&f](const std::string& m) {
        if (f.meldung.empty())
            f.meldung = m;
    };
    const auto auszahlung = leseKalendermonat(e.auszahlung, "Die Auszahlung");
    fehler(auszahlung.grund());
    f.auszahlung = auszahlung.wertOder(std::nullopt);
    const auto jahre = freiwillig(e.zinsbindung, [](std::u16string_view t) {
        return liesGanzeZahl(t, "Die Zinsbindung", 1, 99, Zeiteinheit::Jahre);
    });
    fehler(jahre.grund());
    // Without a fixed period there is no follow-up: its inputs are not looked at.
    if (jahre.wertOder(std::nullopt)) {
        f.zinsbindung = **jahre * 12;
        const auto zins = freiwillig(e.anschlusszins,
                                     [](std::u16string_view t) { return liesSatz(t, "Der Anschlusszins"); });
        fehler(zins.grund());
        f.anschlusszins = zins.wertOder(std::nullopt);
        const auto tilgung = freiwillig(
            e.anschlusstilgung, [](std::u16string_view t) { return liesSatz(t, "Die Anschlusstilgung"); });
        fehler(tilgung.grund());
        f.anschlusstilgung = tilgung.wertOder(std::nullopt);
    }
    const auto gebuehr = freiwillig(e.bearbeitungsgebuehr, [](std::u16string_view t) {
        return liesBetrag(t, "Die Bearbeitungsgeb\u00FChr");
    });
    fehler(gebuehr.grund());
    f.gebuehr = gebuehr.wertOder(std::nullopt).value_or(0);
    const auto disagio =
        freiwillig(e.disagio, [](std::u16string_view t) { return liesSatz(t, "Das Disagio"); });
    fehler(disagio.grund());
    const std::optional<Dezimal> d = disagio.wertOder(std::nullopt);
    if (d && gerundet(*d, 6) > 100'000'000)
        fehler("Das Disagio darf h\u00F6chstens 100 % betragen.");
    f.disagio = d;
    return f;
}

void jahreBilden(Tilgungsplan& plan)
{
    for (const Tilgungsmonat& m : plan.monate) {
        const int jahr = plan.auszahlung ? plan.datum(m.monat).jahr : (m.monat - 1) / 12 + 1;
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

Ergebnis<SondertilgungsJahr> sondertilgungsJahr(std::u16string_view text, std::string_view name,
                                                std::optional<Kalendermonat> auszahlung)
{
    constexpr int Jahre = HoechsteMonate / 12;
    if (!auszahlung) {
        const auto j = liesGanzeZahl(text, name, 1, Jahre);
        if (!j)
            return Grund{j.grund()};
        return SondertilgungsJahr{*j, 0, false};
    }
    const int erstes = auszahlung->plus(1).jahr; // the year of the first instalment: plan year 1
    const auto j = liesGanzeZahl(text, name, 1, 9999);
    if (j && *j <= Jahre)
        return SondertilgungsJahr{*j, erstes + *j - 1, false};
    if (j && *j >= 1000)
        return SondertilgungsJahr{*j - erstes + 1, *j, true};
    return Grund{std::string(name) + " muss ein Planjahr von 1 bis " + std::to_string(Jahre) +
                 " oder ein Kalenderjahr von 1000 bis 9999 sein, nicht " + zitiert(text) + "."};
}

KreditDaten kreditDaten(const KreditBlatt& seite)
{
    return {seite.K_Summe.text(),      seite.K_Zins.text(), seite.K_Rate.text(),
            seite.K_Restschuld.text(), seite.KreditJahre,   seite.KreditMonate};
}

Tilgungsplan berechneTilgungsplan(const KreditDaten& kredit, const Sondertilgungen& sonder)
{
    KreditPlanEingaben eingaben;
    eingaben.sonder = sonder;
    return berechneTilgungsplan(kredit, eingaben);
}

Tilgungsplan berechneTilgungsplan(const KreditDaten& kredit, const KreditPlanEingaben& eingaben)
{
    return tilgungsplanAus(berechneTilgungsverlauf(kredit, eingaben));
}

Tilgungsplan tilgungsplanAus(Tilgungsplan plan)
{
    if (plan.getilgt)
        return plan;
    // A plan that does not end shows its message alone.
    Tilgungsplan ohne;
    ohne.meldung = std::move(plan.meldung);
    ohne.kreditsumme = plan.kreditsumme;
    ohne.getilgt = false;
    return ohne;
}

namespace {

// Disagio and fee take all of the loan or more: nothing, or a debt, would
// be paid out, and no schedule or rate means anything.
std::string auszahlungFehlt(const Tilgungsplan& plan)
{
    return "Disagio und Bearbeitungsgeb\u00FChr lassen keinen Auszahlungsbetrag: es bliebe " +
           euroText(plan.auszahlungsbetrag()) + " von " + euroText(plan.kreditsumme) + ".";
}

std::string keineZahl(const char* was, std::u16string_view text)
{
    return std::string(was) + " " + anfuehrung(text) +
           " ist keine Zahl, mit der sich ein Tilgungsplan rechnen l\u00E4sst.";
}

// What the schedule starts from: the rate and the first instalment (the
// page's, or the annuity of a loan quoted by its term).
struct Anfang {
    Dezimal zins;
    std::int64_t monatsrate = 0;
};

// Reads the loan's own inputs, setting the plan's amount and what a term
// quote decides; or why no schedule can be computed from them.
Ergebnis<Anfang> liesAnfang(const KreditDaten& kredit, const KreditPlanEingaben& eingaben, Tilgungsplan& plan)
{
    const auto summe = einfacheZahl(kredit.summe);
    if (!summe)
        return Grund{keineZahl("Die Kreditsumme", kredit.summe)};
    const auto zins = einfacheZahl(kredit.zins, 6);
    if (!zins)
        return Grund{keineZahl("Der Nominalzins", kredit.zins)};
    const auto rate = einfacheZahl(kredit.rate);
    if (!rate)
        return Grund{keineZahl("Die Monatsrate", kredit.rate)};

    plan.kreditsumme = gerundet(*summe, 2);
    if (plan.kreditsumme <= 0)
        return Grund{"Die Kreditsumme muss gr\u00F6\u00DFer als 0 sein."};
    if (zins->mantisse < 0)
        return Grund{"Der Nominalzins darf nicht negativ sein."};
    Anfang a{*zins, gerundet(*rate, 2)};
    // A loan quoted by its term: the annuity for it instead of the page's instalment.
    const auto vorgabe = laufzeitAlleinVorgabe(eingaben);
    if (!vorgabe)
        return Grund{vorgabe.grund()};
    if (*vorgabe) {
        const auto r = rateAusLaufzeit(plan.kreditsumme, *zins, **vorgabe);
        if (!r)
            return Grund{r.grund()};
        a.monatsrate = *r;
        plan.rateAusLaufzeit = *r;
        plan.schlussMonat = **vorgabe;
    }
    const std::int64_t ersteZinsen = monatszinsen(plan.kreditsumme, *zins);
    if (a.monatsrate <= 0)
        return Grund{"Die Monatsrate muss gr\u00F6\u00DFer als 0 sein."};
    if (a.monatsrate < ersteZinsen)
        return Grund{"Die Monatsrate von " + euroText(a.monatsrate) +
                     " deckt nicht die Zinsen des ersten Monats (" + euroText(ersteZinsen) + ")."};
    return a;
}

// The plan window's conditions: the financing and the special repayments.
struct Bedingungen {
    Finanzierungsdaten finanzierung;
    Sonderplan sondertilgung;
};

// Reads the conditions, setting the plan's financing figures; or why they
// do not read.
Ergebnis<Bedingungen> liesBedingungen(const KreditPlanEingaben& eingaben, Tilgungsplan& plan)
{
    Bedingungen b{finanzierungsdaten(eingaben), {}};
    b.sondertilgung = sonderplan(eingaben.sonder, b.finanzierung.auszahlung);
    if (!b.sondertilgung.meldung.empty())
        return Grund{b.sondertilgung.meldung};
    if (!b.finanzierung.meldung.empty())
        return Grund{b.finanzierung.meldung};
    plan.zinsbindung = b.finanzierung.zinsbindung;
    plan.auszahlung = b.finanzierung.auszahlung;
    plan.bearbeitungsgebuehr = b.finanzierung.gebuehr;
    if (b.finanzierung.disagio)
        plan.disagio = anteil(plan.kreditsumme, *b.finanzierung.disagio);
    if (plan.auszahlungsbetrag() <= 0)
        return Grund{auszahlungFehlt(plan)};
    return b;
}

// The months until the loan is paid off, at most 1200, into the plan; the
// balance left after them.
std::int64_t rechneMonate(Tilgungsplan& plan, Anfang a, const Bedingungen& b)
{
    Dezimal monatszins = a.zins;
    std::int64_t monatsrate = a.monatsrate;
    std::int64_t saldo = plan.kreditsumme;
    plan.monate.reserve(HoechsteMonate);
    for (int k = 1; k <= HoechsteMonate && saldo > 0; ++k) {
        if (plan.zinsbindung > 0 && k == plan.zinsbindung + 1) {
            // The fixed period is over: the follow-up rate, and with a
            // follow-up repayment an instalment of its own.
            if (b.finanzierung.anschlusszins)
                monatszins = *b.finanzierung.anschlusszins;
            if (b.finanzierung.anschlusstilgung)
                monatsrate = monatszinsen(saldo, satzSumme(monatszins, *b.finanzierung.anschlusstilgung));
            plan.anschlussrate = monatsrate;
        }
        const std::int64_t zinsen = monatszinsen(saldo, monatszins);
        if (saldo + zinsen <= monatsrate || k == plan.schlussMonat) {
            // The last instalment: what is left, with its interest.
            plan.monate.push_back({k, saldo + zinsen, zinsen, saldo, 0, 0});
            return 0;
        }
        if (plan.anschlussrate && monatsrate <= zinsen &&
            (monatsrate < zinsen || b.sondertilgung.betrag == 0)) {
            // Only after the fixed period: the instalment no longer pays
            // more than the interest, so the debt never shrinks (or grows).
            plan.meldung = "Die Anschlussrate von " + euroText(monatsrate) +
                           " deckt nicht mehr als die Zinsen (" + euroText(zinsen) +
                           "): so wird der Kredit nie getilgt.";
            return saldo;
        }
        const std::int64_t tilgung = monatsrate - zinsen;
        saldo -= tilgung;
        // A special repayment never pays more than is still owed.
        const std::int64_t sonder = std::min(b.sondertilgung.fuer(k), saldo);
        saldo -= sonder;
        plan.monate.push_back({k, monatsrate, zinsen, tilgung, sonder, saldo});
    }
    return saldo;
}

// What follows from the months: whether the loan is paid off, the years,
// and the balance at the end of the page's term.
void schliesseAb(Tilgungsplan& plan, std::int64_t saldo, const KreditDaten& kredit)
{
    if (plan.zinsbindung > 0 && !plan.anschlussrate)
        plan.anschlussrate = 0; // paid off within the fixed period
    if (saldo > 0) {
        plan.getilgt = false;
        if (plan.meldung.empty())
            plan.meldung =
                "Mit dieser Monatsrate ist der Kredit auch in 100 Jahren (1200 Monaten) nicht getilgt.";
    }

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
}

} // namespace

Tilgungsplan berechneTilgungsverlauf(const KreditDaten& kredit, const KreditPlanEingaben& eingaben)
{
    Tilgungsplan plan;
    auto ohnePlan = [&plan](std::string meldung) {
        plan.meldung = std::move(meldung);
        plan.monate.clear();
        plan.getilgt = false;
        return plan;
    };
    const auto anfang = liesAnfang(kredit, eingaben, plan);
    if (!anfang)
        return ohnePlan(anfang.grund());
    const auto bedingungen = liesBedingungen(eingaben, plan);
    if (!bedingungen)
        return ohnePlan(bedingungen.grund());
    const std::int64_t saldo = rechneMonate(plan, *anfang, *bedingungen);
    schliesseAb(plan, saldo, kredit);
    return plan;
}

} // namespace pv
