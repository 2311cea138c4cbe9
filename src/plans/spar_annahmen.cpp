/*
 * Turns the savings page's texts and the plan window's own inputs into one SparAnnahmen, or into
 * the first reason one of them cannot be used. Every reading step goes through one Leser, which
 * stores a value only while no reason is recorded and keeps the first reason; later inputs are
 * still read but their failures are not reported. liesSparAnnahmen reads the page first, then
 * dynamics, tax, inflation, start month and withdrawal, so that order decides which message wins
 * and lets the withdrawal rate default to the page's rate.
 */
#include "spar_annahmen.h"

#include "edit.h"
#include "eingabewert.h"
#include "zinsrechnung.h"

namespace pv {

namespace {

// A text far longer than any number is refused before it is read: its
// message must not quote a million characters back at the user.
constexpr std::size_t HoechsteLaenge = 100;

Grund zuLang(std::string_view was)
{
    return Grund{std::string(was) + " ist zu lang f\u00FCr eine Zahl."};
}

Ergebnis<Dezimal> satz(std::u16string_view text, std::string_view was)
{
    // Example: a text of 101 characters is refused with zuLang before liesSatz sees it.
    if (text.size() > HoechsteLaenge)
        return zuLang(was);
    return liesSatz(text, was);
}

Ergebnis<std::int64_t> betrag(std::u16string_view text, std::string_view was)
{
    if (text.size() > HoechsteLaenge)
        return zuLang(was);
    const auto c = liesBetrag(text, was);
    // The ceiling applies to the cents returned by liesBetrag.
    if (c && *c > HoechsterBetrag)
        return Grund{std::string(was) + " ist gr\u00F6\u00DFer, als der Plan rechnet (eine Billion Euro)."};
    return c;
}

Ergebnis<std::int64_t> positiverBetrag(std::u16string_view text, std::string_view was)
{
    const auto c = betrag(text, was);
    if (c && *c == 0)
        return Grund{std::string(was) + " muss gr\u00F6\u00DFer als 0 sein."};
    return c;
}

// The page's own texts: plain numbers with a point (a comma counts as one,
// as in the form's fields).
Ergebnis<Dezimal> seitenwert(std::u16string text, std::string_view was)
{
    // A comma is turned into a point first, so "3,5" and "3.5" give the same value.
    for (char16_t& c : text)
        if (c == u',')
            c = u'.';
    const auto d = einfacheZahl(text);
    if (!d)
        return Grund{std::string(was) + " \u201E" + utf8(text) + "\u201C ist keine Zahl."};
    if (d->mantisse < 0)
        return Grund{std::string(was) + " darf f\u00FCr diesen Plan nicht negativ sein."};
    return *d;
}

// The page's amount in cents: the form shows two decimals at most.
Ergebnis<std::int64_t> seitenbetrag(std::u16string text, std::string_view was)
{
    const auto d = seitenwert(std::move(text), was);
    if (!d)
        return Grund{d.grund()};
    // More than two decimal places, as the Dezimal counts them, are refused rather than rounded to
    // the cent.
    if (d->stellen > 2)
        return Grund{std::string(was) +
                     " hat mehr als zwei Nachkommastellen; ein Konto f\u00FChrt ganze Cent."};
    const std::int64_t c = gerundet(*d, 2);
    if (c > HoechsterBetrag)
        return Grund{std::string(was) + " ist gr\u00F6\u00DFer, als der Plan rechnet (eine Billion Euro)."};
    return c;
}

bool mehrAls(Dezimal d, int ganz)
{
    // Compares exactly by scaling the whole number to the decimal's places: 100 with stellen 2
    // becomes 10000, so mantisse 10001 (100.01) is more.
    __int128 grenze = ganz;
    for (int i = 0; i < d.stellen; ++i)
        grenze *= 10;
    return d.mantisse > grenze;
}

bool gleich(Dezimal d, int ganz)
{
    // Equality after the same scaling: mantisse 80 with stellen 1 equals 8, so "8,0" counts as 8.
    __int128 wert = ganz;
    for (int i = 0; i < d.stellen; ++i)
        wert *= 10;
    return d.mantisse == wert;
}

// Reads input after input and keeps the first reason: later inputs are
// still read, but only the first one that cannot be used is named.
class Leser {
public:
    template <class T, class Ziel> void nimm(Ergebnis<T> e, Ziel& ziel)
    {
        // Once a reason is stored, later values are not written either; their targets keep what
        // they held.
        if (!grund_.empty())
            return;
        if (e)
            ziel = *std::move(e);
        else
            grund_ = e.grund();
    }
    void verlange(bool gut, std::string grund)
    {
        // A failed condition counts only when no earlier reason exists; an empty reason leaves the
        // Leser good.
        if (grund_.empty() && !gut)
            grund_ = std::move(grund);
    }
    bool gut() const { return grund_.empty(); }
    const std::string& grund() const { return grund_; }

private:
    std::string grund_;
};

void liesSeite(Leser& l, SparAnnahmen& a, const SparDaten& seite)
{
    l.nimm(seitenbetrag(seite.startkapital, "Das Startkapital"), a.startkapital);
    l.nimm(seitenbetrag(seite.rate, "Die Monatsrate"), a.rate);
    l.nimm(seitenwert(seite.zins, "Der Zins"), a.zins);
    l.verlange(seite.jahre <= HoechsteJahre,
               "Der Sparplan zeigt h\u00F6chstens 100 Jahre; die Laufzeit ist l\u00E4nger.");
    a.jahre = seite.jahre;
    a.monate = seite.monate;
}

// "ja" (in any case, blanks around it) or nothing.
Ergebnis<bool> jaOderLeer(std::u16string_view text)
{
    // Only the ASCII space is trimmed; an empty or all-space text means no Abgeltungsteuer.
    const std::size_t anfang = text.find_first_not_of(u' ');
    if (anfang == std::u16string_view::npos)
        return false;
    const std::u16string_view kern = text.substr(anfang, text.find_last_not_of(u' ') + 1 - anfang);
    // "ja", "Ja", "jA" and "JA" are accepted.
    if (kern.size() == 2 && (kern[0] == u'j' || kern[0] == u'J') && (kern[1] == u'a' || kern[1] == u'A'))
        return true;
    return Grund{"Bei der Abgeltungsteuer steht \u201Eja\u201C oder nichts."};
}

void liesSteuer(Leser& l, SparAnnahmen& a, const SparPlanEingaben& e)
{
    l.nimm(jaOderLeer(e.abgeltungsteuer), a.abgeltungsteuer);
    // With the Abgeltungsteuer the Steuersatz is neither read nor checked, so it cannot give a
    // message.
    if (a.abgeltungsteuer) {
        a.mitSteuer = true; // the Steuersatz is not looked at
    } else if (!e.steuersatz.empty()) {
        a.mitSteuer = true;
        l.nimm(satz(e.steuersatz, "Der Steuersatz"), a.steuersatz);
        // When the rate itself could not be read, its reason is already stored and this check is
        // ignored.
        l.verlange(!mehrAls(a.steuersatz, 100), "Der Steuersatz darf h\u00F6chstens 100 % sein.");
    }
    if (!leereEingabe(e.kirchensteuer)) {
        Dezimal k;
        l.nimm(satz(e.kirchensteuer, "Die Kirchensteuer"), k);
        // Both conditions are checked, but only the first failing one is reported.
        l.verlange(a.abgeltungsteuer, "Die Kirchensteuer wird nur mit der Abgeltungsteuer berechnet: "
                                      "dort \u201Eja\u201C eintragen.");
        l.verlange(gleich(k, 8) || gleich(k, 9), "Die Kirchensteuer betr\u00E4gt 8 oder 9 %.");
        // Set even when a check failed; the Leser's reason then replaces the whole result, so this
        // value is never returned.
        a.kirchensteuer = gleich(k, 8) ? 8 : 9;
    }
    if (!e.sparerpauschbetrag.empty())
        l.nimm(betrag(e.sparerpauschbetrag, "Der Sparerpauschbetrag"), a.pauschbetrag);
}

void liesEntnahme(Leser& l, SparAnnahmen& a, const SparPlanEingaben& e)
{
    if (!e.entnahmekapital.empty())
        l.nimm(positiverBetrag(e.entnahmekapital, "Das Entnahmekapital"), a.entnahmekapital);
    if (!e.entnahme.empty())
        l.nimm(positiverBetrag(e.entnahme, "Die Entnahme"), a.entnahme);
    // Defaults to the page's rate before the optional override, which is why liesSeite must run
    // first.
    a.entnahmezins = a.zins;
    if (!e.entnahmezins.empty())
        l.nimm(satz(e.entnahmezins, "Der Entnahmezins"), a.entnahmezins);
    if (!e.entnahmedauer.empty()) {
        // An overlong text stores the length reason first; the read that follows still runs, but
        // its failure is swallowed by the Leser.
        if (e.entnahmedauer.size() > HoechsteLaenge)
            l.nimm(Ergebnis<int>(zuLang("Die Entnahmedauer")), a.entnahmedauer);
        l.nimm(liesGanzeZahl(e.entnahmedauer, "Die Entnahmedauer", 1, HoechsteJahre, Zeiteinheit::Jahre),
               a.entnahmedauer);
    }
    if (!e.entnahmeDynamik.empty())
        l.nimm(satz(e.entnahmeDynamik, "Die Entnahmedynamik"), a.entnahmeDynamik);
}

} // namespace

Ergebnis<SparAnnahmen> liesSparAnnahmen(const SparDaten& seite, const SparPlanEingaben& e)
{
    Leser l;
    SparAnnahmen a;
    liesSeite(l, a, seite);
    if (!e.dynamik.empty())
        l.nimm(satz(e.dynamik, "Die Dynamik"), a.dynamik);
    liesSteuer(l, a, e);
    if (!e.inflation.empty())
        l.nimm(satz(e.inflation, "Die Inflation"), a.inflation);
    if (e.sparbeginn.size() > HoechsteLaenge)
        l.nimm(Ergebnis<Kalendermonat>(zuLang("Der Sparbeginn")), a.sparbeginn);
    // The month is read even after a length reason; verlange records its reason only when the
    // month has no value and the reason is non-empty, so a month without either leaves sparbeginn
    // empty.
    const auto beginn = leseKalendermonat(e.sparbeginn, "Der Sparbeginn");
    l.verlange(beginn.hatWert(), beginn.grund());
    a.sparbeginn = beginn.wertOder(std::nullopt);
    liesEntnahme(l, a, e);
    // One reason for the whole set; any values read before it are discarded.
    if (!l.gut())
        return Grund{l.grund()};
    return a;
}

} // namespace pv
