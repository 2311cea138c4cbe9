#include "spar_annahmen.h"

#include "edit.h"
#include "eingabewert.h"
#include "zinsrechnung.h"

namespace pv {

namespace {

struct Fehler {
    std::string meldung;
};

// A text far longer than any number is refused before it is read: its
// message must not quote a million characters back at the user.
constexpr std::size_t HoechsteLaenge = 100;

void nichtZuLang(std::u16string_view text, std::string_view was)
{
    if (text.size() > HoechsteLaenge)
        throw Fehler{std::string(was) + " ist zu lang f\u00FCr eine Zahl."};
}

template <class T> T gelesen(Eingabewert<T> e)
{
    if (!e)
        throw Fehler{std::move(e.meldung)};
    return *e;
}

Dezimal satz(std::u16string_view text, std::string_view was)
{
    nichtZuLang(text, was);
    return gelesen(liesSatz(text, was));
}

std::int64_t betrag(std::u16string_view text, std::string_view was)
{
    nichtZuLang(text, was);
    const std::int64_t c = gelesen(liesBetrag(text, was));
    if (c > HoechsterBetrag)
        throw Fehler{std::string(was) + " ist gr\u00F6\u00DFer, als der Plan rechnet (eine Billion Euro)."};
    return c;
}

std::int64_t positiverBetrag(std::u16string_view text, std::string_view was)
{
    const std::int64_t c = betrag(text, was);
    if (c == 0)
        throw Fehler{std::string(was) + " muss gr\u00F6\u00DFer als 0 sein."};
    return c;
}

// The page's own texts: plain numbers with a point (a comma counts as one,
// as in the form's fields).
Dezimal seitenwert(std::u16string text, std::string_view was)
{
    for (char16_t& c : text)
        if (c == u',')
            c = u'.';
    const auto d = einfacheZahl(text);
    if (!d)
        throw Fehler{std::string(was) + " \u201E" + utf8(text) + "\u201C ist keine Zahl."};
    if (d->mantisse < 0)
        throw Fehler{std::string(was) + " darf f\u00FCr diesen Plan nicht negativ sein."};
    return *d;
}

// The page's amount in cents: the form shows two decimals at most.
std::int64_t cents(Dezimal d, std::string_view was)
{
    if (d.stellen > 2)
        throw Fehler{std::string(was) +
                     " hat mehr als zwei Nachkommastellen; ein Konto f\u00FChrt ganze Cent."};
    const std::int64_t c = gerundet(d, 2);
    if (c > HoechsterBetrag)
        throw Fehler{std::string(was) + " ist gr\u00F6\u00DFer, als der Plan rechnet (eine Billion Euro)."};
    return c;
}

bool mehrAls(Dezimal d, int ganz)
{
    __int128 grenze = ganz;
    for (int i = 0; i < d.stellen; ++i)
        grenze *= 10;
    return d.mantisse > grenze;
}

SparAnnahmen lies(const SparDaten& seite, const SparPlanEingaben& e)
{
    SparAnnahmen a;
    a.startkapital = cents(seitenwert(seite.startkapital, "Das Startkapital"), "Das Startkapital");
    a.rate = cents(seitenwert(seite.rate, "Die Monatsrate"), "Die Monatsrate");
    a.zins = seitenwert(seite.zins, "Der Zins");
    if (seite.jahre > HoechsteJahre)
        throw Fehler{"Der Sparplan zeigt h\u00F6chstens 100 Jahre; die Laufzeit ist l\u00E4nger."};
    a.jahre = seite.jahre;
    a.monate = seite.monate;

    if (!e.dynamik.empty())
        a.dynamik = satz(e.dynamik, "Die Dynamik");
    if (!e.steuersatz.empty()) {
        a.mitSteuer = true;
        a.steuersatz = satz(e.steuersatz, "Der Steuersatz");
        if (mehrAls(a.steuersatz, 100))
            throw Fehler{"Der Steuersatz darf h\u00F6chstens 100 % sein."};
    }
    if (!e.sparerpauschbetrag.empty())
        a.pauschbetrag = betrag(e.sparerpauschbetrag, "Der Sparerpauschbetrag");
    if (!e.inflation.empty())
        a.inflation = satz(e.inflation, "Die Inflation");
    if (!e.entnahmekapital.empty())
        a.entnahmekapital = positiverBetrag(e.entnahmekapital, "Das Entnahmekapital");
    if (!e.entnahme.empty())
        a.entnahme = positiverBetrag(e.entnahme, "Die Entnahme");
    a.entnahmezins = e.entnahmezins.empty() ? a.zins : satz(e.entnahmezins, "Der Entnahmezins");
    if (!e.entnahmedauer.empty()) {
        nichtZuLang(e.entnahmedauer, "Die Entnahmedauer");
        a.entnahmedauer = gelesen(
            liesGanzeZahl(e.entnahmedauer, "Die Entnahmedauer", 1, HoechsteJahre, Zeiteinheit::Jahre));
    }
    return a;
}

} // namespace

GeleseneAnnahmen liesSparAnnahmen(const SparDaten& seite, const SparPlanEingaben& eingaben)
{
    try {
        return {lies(seite, eingaben), {}};
    } catch (const Fehler& f) {
        return {{}, f.meldung};
    }
}

} // namespace pv
