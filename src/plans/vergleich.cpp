/*
 * Compares saved loan offers side by side. berechneVergleich first reads the optional comparison
 * period, then verlaeufe computes each offer's schedule, gathers its notes and settles the period
 * in months. It creates one row per entry of Zeilen, and only after that does fuegeSpalteAn append
 * one cell per offer to each row, in the same order. Last, schluessel puts each row's numbers on
 * one scale and beste marks the lowest effective rate. vergleichsTabelle lays the rows out with
 * one column per offer letter.
 */
#include "vergleich.h"

#include <algorithm>
#include <optional>

#include "effektivzins.h"
#include "eingabewert.h"
#include "kennzahlen.h"

namespace pv {

namespace {

// A rate as the form shows it: at least two decimals, all that were typed.
Zelle satz(std::u16string_view text)
{
    auto d = einfacheZahl(text, 6);
    if (!d)
        return Zelle::leer();
    // Pads to at least two places and never cuts: "3,5" reads as 35 at one place and becomes 350
    // at two, shown as 3,50.
    while (d->stellen < 2) {
        d->mantisse *= 10;
        ++d->stellen;
    }
    return Zelle::zahl(d->mantisse, d->stellen);
}

Zelle cents(std::u16string_view text)
{
    const auto d = einfacheZahl(text);
    return d ? Zelle::cents(gerundet(*d, 2)) : Zelle::leer();
}

template <class T> Zelle cents(const std::optional<T>& c)
{
    return c ? Zelle::cents(*c) : Zelle::leer();
}

// Keins marks no cell in its row; Kleiner marks the smallest value.
enum class Besser { Keins, Kleiner };

// Marks the best of the defined values; none when fewer than two offers have
// one or when all agree.
std::vector<bool> beste(const std::vector<std::optional<std::int64_t>>& schluessel, Besser besser)
{
    std::vector<bool> mark(schluessel.size(), false);
    if (besser == Besser::Keins)
        return mark;
    std::optional<std::int64_t> best, schlechtest;
    int anzahl = 0;
    for (const auto& s : schluessel) {
        if (!s)
            continue;
        ++anzahl;
        // Ties share the mark: keys {300, none, 250, 250} give best 250 and worst 300, so the last
        // two are marked. An empty key never equals best.
        best = std::min(best.value_or(*s), *s);
        schlechtest = std::max(schlechtest.value_or(*s), *s);
    }
    if (anzahl < 2 || best == schlechtest)
        return mark;
    for (std::size_t i = 0; i < schluessel.size(); ++i)
        mark[i] = schluessel[i] == best;
    return mark;
}

// The numbers of a row on one scale: rates may be typed with more places.
std::vector<std::optional<std::int64_t>> schluessel(const std::vector<Zelle>& werte)
{
    // Starting at 0 keeps text cells (stellen -1) from lowering the scale.
    int stellen = 0;
    for (const Zelle& z : werte)
        stellen = std::max(stellen, z.stellen);
    std::vector<std::optional<std::int64_t>> s;
    for (const Zelle& z : werte) {
        if (!z.istZahl()) {
            // An empty key keeps the offer's position while beste skips it.
            s.emplace_back();
            continue;
        }
        std::int64_t w = z.wert;
        for (int i = z.stellen; i < stellen; ++i)
            w *= 10;
        s.push_back(w);
    }
    return s;
}

struct Zeile {
    const char* name;
    Besser besser;
};
// The 13 entries must match, one for one and in order, the 13 cells fuegeSpalteAn builds; only
// Effektivzins has a best.
constexpr Zeile Zeilen[] = {
    {"Kreditsumme", Besser::Keins},
    {"Sollzins", Besser::Keins},
    {"Anf\u00E4ngliche Tilgung", Besser::Keins},
    {"Monatsrate", Besser::Keins},
    {"Zinsbindung", Besser::Keins},
    {"Kosten", Besser::Keins},
    {"Auszahlungsbetrag", Besser::Keins},
    {"Effektivzins", Besser::Kleiner},
    {"Zinsen", Besser::Keins},
    {"Tilgung", Besser::Keins},
    {"Restschuld", Besser::Keins},
    {"Aufwand", Besser::Keins},
    {"Schuldenfrei", Besser::Keins},
};

// Each offer's schedule, with its notes; the period compared when none is
// given: the shortest fixed-rate period, else the shortest term.
std::vector<Tilgungsplan> verlaeufe(const Angebote& angebote, Vergleich& v, std::optional<int> jahre)
{
    std::vector<Tilgungsplan> plaene;
    std::optional<int> kuerzesteBindung, kuerzesteLaufzeit;
    for (const Angebot& a : angebote.liste()) {
        v.angebote.push_back(a.buchstabe);
        plaene.push_back(berechneTilgungsverlauf(a.kredit, a.eingaben));
        const Tilgungsplan& p = plaene.back();
        if (!p.meldung.empty())
            v.hinweise.push_back(std::string("Angebot ") + a.buchstabe + ": " + p.meldung);
        if (p.zinsbindung > 0)
            kuerzesteBindung = std::min(kuerzesteBindung.value_or(p.zinsbindung), p.zinsbindung);
        // The term is truncated to 16 bits, as schliesseAb does for the page's period.
        const int laufzeit = static_cast<std::uint16_t>(a.kredit.jahre * 12 + a.kredit.monate);
        kuerzesteLaufzeit = std::min(kuerzesteLaufzeit.value_or(laufzeit), laufzeit);
    }
    // Example: no period typed, bindings of 120 months and none, terms of 180 and 240 months: the
    // period is 120. Without any binding it would be 180.
    v.zeitraum = jahre ? *jahre * 12 : kuerzesteBindung.value_or(*kuerzesteLaufzeit);
    return plaene;
}

// When an offer's loan is paid off: its date, or the month count without a
// payout date.
Zelle schuldenfrei(const Tilgungsplan& p)
{
    if (!p.getilgt)
        return Zelle::leer();
    // Only called for plans with rows, so back() exists.
    const int letzter = p.monate.back().monat;
    return p.auszahlung ? Zelle::von(p.datum(letzter).text()) : Zelle::ganz(letzter);
}

// The figures of one offer over the period, empty where its inputs are not
// all read.
struct Spalte {
    std::optional<std::int64_t> kosten, auszahlung, restschuld, zinsen, tilgung, effektiv;
    Zelle frei = Zelle::leer();
    Zeitraumkosten zeitraum;
};

Spalte spalte(const Angebot& a, const Tilgungsplan& p, int zeitraum)
{
    Spalte s;
    s.kosten = p.disagio + p.bearbeitungsgebuehr;
    s.auszahlung = p.auszahlungsbetrag();
    // The rate comes in hundredths of a percent, so a cents cell shows it with two decimals.
    s.effektiv = berechneEffektivzins(a.kredit, a.eingaben).hundertstel;
    const Zeitraumzahlen zr = imZeitraum(p, zeitraum);
    // The period figures, including the period's costs, are set only when imZeitraum yields a
    // remaining debt; otherwise those cells stay empty.
    if (zr.restschuld) {
        s.zinsen = zr.zinsen;
        s.tilgung = zr.tilgung;
        s.restschuld = zr.restschuld;
        s.zeitraum = {effektivzinsImZeitraum(p, zeitraum).hundertstel, zr.zinsen + *s.kosten, zr.restschuld};
    }
    s.frei = schuldenfrei(p);
    return s;
}

std::vector<std::int64_t> salden(const Tilgungsplan& p)
{
    // Entry k is the balance after k months, so there is one more entry than months.
    std::vector<std::int64_t> s{p.kreditsumme};
    for (const Tilgungsmonat& m : p.monate)
        s.push_back(m.restschuld);
    return s;
}

// Adds one offer's cells to every row, in the order of Zeilen.
void fuegeSpalteAn(Vergleich& v, const Angebot& a, const Spalte& s, bool gelesen)
{
    // Re-reads the binding from the input itself. With an empty name, its message is never shown.
    const std::optional<int> bindung = freiwillig(a.eingaben.zinsbindung, [](std::u16string_view t) {
                                           return liesGanzeZahl(t, "", 1, 99, Zeiteinheit::Jahre);
                                       }).wertOder(std::nullopt);
    const Zelle werte[] = {
        cents(a.kredit.summe),
        satz(a.kredit.zins),
        satz(a.tilgung),
        cents(a.kredit.rate),
        gelesen && bindung ? Zelle::ganz(*bindung) : Zelle::leer(),
        cents(s.kosten),
        cents(s.auszahlung),
        cents(s.effektiv),
        cents(s.zinsen),
        cents(s.tilgung),
        cents(s.restschuld),
        s.zinsen && s.kosten ? Zelle::cents(*s.zinsen + *s.kosten) : Zelle::leer(),
        s.frei,
    };
    // Relies on v.zeilen holding exactly the Zeilen rows, which berechneVergleich creates before
    // any column is added.
    for (std::size_t z = 0; z < v.zeilen.size(); ++z)
        v.zeilen[z].werte.push_back(werte[z]);
}

} // namespace

Vergleich berechneVergleich(const Angebote& angebote, std::u16string_view vergleichszeitraum)
{
    Vergleich v;
    // Also guards verlaeufe, which needs at least one offer.
    if (angebote.liste().empty()) {
        v.meldung = "Es ist noch kein Angebot gemerkt.";
        return v;
    }
    const auto jahre = freiwillig(vergleichszeitraum, [](std::u16string_view t) {
        return liesGanzeZahl(t, "Der Vergleichszeitraum", 1, HoechsteMonate / 12, Zeiteinheit::Jahre);
    });
    // An unreadable period (other than 1 to 100 years) stops the whole comparison with its reason.
    if (!jahre) {
        v.meldung = jahre.grund();
        return v;
    }
    const std::vector<Tilgungsplan> plaene = verlaeufe(angebote, v, *jahre);
    for (const Zeile& z : Zeilen)
        v.zeilen.push_back({z.name, {}, {}});

    for (std::size_t i = 0; i < plaene.size(); ++i) {
        const Angebot& a = angebote.liste()[i];
        const Tilgungsplan& p = plaene[i];
        // An offer whose inputs fail to read gets a plan without rows.
        const bool gelesen = !p.monate.empty(); // every input of the offer read
        // An empty Spalte leaves every computed cell of the offer blank but still fills its
        // column.
        const Spalte s = gelesen ? spalte(a, p, v.zeitraum) : Spalte{};
        // An empty balance list keeps the indices aligned with the offers.
        v.salden.push_back(gelesen ? salden(p) : std::vector<std::int64_t>{});
        v.kosten.push_back(s.zeitraum);
        fuegeSpalteAn(v, a, s, gelesen);
    }
    // Marks are set only once every column exists, because beste compares whole rows.
    for (std::size_t z = 0; z < v.zeilen.size(); ++z)
        v.zeilen[z].bester = beste(schluessel(v.zeilen[z].werte), Zeilen[z].besser);
    // The period's effective rate is kept outside Zeilen, so vergleichsTabelle does not include
    // it.
    v.zeitraumZins.name = "Effektivzins im Zeitraum";
    for (const Zeitraumkosten& k : v.kosten)
        v.zeitraumZins.werte.push_back(cents(k.effektivzins));
    v.zeitraumZins.bester = beste(schluessel(v.zeitraumZins.werte), Besser::Kleiner);
    return v;
}

// The table has no Summe row: its summe stays empty.
Tabelle vergleichsTabelle(const Vergleich& v)
{
    Tabelle t;
    t.kopf.push_back("Angebot");
    for (char b : v.angebote)
        t.kopf.push_back(std::string(1, b));
    for (const Vergleichszeile& z : v.zeilen) {
        std::vector<Zelle> zeile{Zelle::von(z.name)};
        zeile.insert(zeile.end(), z.werte.begin(), z.werte.end());
        t.zeilen.push_back(std::move(zeile));
    }
    return t;
}

} // namespace pv
