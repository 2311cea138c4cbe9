/*
 * Ranks the compared offers by their effective rate over the period, puts the result in words, and
 * builds the comparison table for the screen. rangfolge serves all of it: guenstigstesAngebot
 * takes its first entry, and vergleichsUrteil names the tied offers or the best and the next one.
 * vergleichsAnzeige inserts the row of the rate over the period after "Effektivzins". It then adds
 * one column per other offer, with its difference to the cheapest.
 */
#include "vergleich_urteil.h"

#include <algorithm>

#include "dauer_in_worten.h"
#include "deutsche_zahlen.h"

namespace pv {

namespace {

// The offers that have a rate over the period, cheapest first (equal
// rates in the order of their letters).
std::vector<std::size_t> rangfolge(const Vergleich& v)
{
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < v.kosten.size(); ++i)
        if (v.kosten[i].effektivzins && v.kosten[i].kosten && v.kosten[i].restschuld)
            r.push_back(i);
    // stable_sort keeps offers with equal rates in index order.
    std::stable_sort(r.begin(), r.end(), [&v](std::size_t a, std::size_t b) {
        return *v.kosten[a].effektivzins < *v.kosten[b].effektivzins;
    });
    return r;
}

std::string prozent(const Zeitraumkosten& k)
{
    return prozentText(*k.effektivzins, 2);
}

// "Angebot A", "Angebot A und Angebot B", "Angebot A, Angebot B und Angebot C".
std::string aufzaehlung(const std::vector<std::string>& namen)
{
    std::string text;
    for (std::size_t i = 0; i < namen.size(); ++i)
        text += (i == 0 ? "" : i + 1 == namen.size() ? " und " : ", ") + namen[i];
    return text;
}

// "Kosten 93.102,27 € und Restschuld 168.102,27 € gegen 95.000,00 € und …".
std::string kostenUndRestschuld(const Vergleich& v, const std::vector<std::size_t>& angebote)
{
    std::string text;
    for (std::size_t i : angebote) {
        const Zeitraumkosten& k = v.kosten[i];
        text += text.empty() ? "Kosten " + euroText(*k.kosten) + " und Restschuld " + euroText(*k.restschuld)
                             : " gegen " + euroText(*k.kosten) + " und " + euroText(*k.restschuld);
    }
    return text;
}

// Only one offer has a rate over the period.
std::string einzigesAngebot(const Vergleich& v, const Angebote& angebote, std::size_t i,
                            const std::string& ueber)
{
    // The reason that follows depends on whether there is just one offer or others that could not
    // be ranked.
    const std::string rest =
        angebote.liste().size() == 1
            ? "zum Vergleich fehlt ein zweites Angebot."
            : "die \u00FCbrigen Angebote lassen sich \u00FCber diesen Zeitraum nicht bewerten.";
    return ueber + " kostet " + bezeichnung(angebote.liste()[i]) + " effektiv " + prozent(v.kosten[i]) +
           ": " + kostenUndRestschuld(v, {i}) + "; " + rest;
}

} // namespace

std::optional<std::size_t> guenstigstesAngebot(const Vergleich& v)
{
    const std::vector<std::size_t> r = rangfolge(v);
    return r.empty() ? std::nullopt : std::optional<std::size_t>(r.front());
}

std::string vergleichsUrteil(const Vergleich& v, const Angebote& angebote)
{
    // A message from the comparison stands in place of any verdict.
    if (!v.meldung.empty())
        return v.meldung;
    // zeitraum is in months: 30 gives 2 years and 6 months.
    const std::string ueber = "\u00DCber " + dauerInWorten(v.zeitraum / 12, v.zeitraum % 12);
    const std::vector<std::size_t> r = rangfolge(v);
    if (r.empty())
        return ueber + " l\u00E4sst sich kein Angebot bewerten: keines hat dort einen Effektivzins.";
    if (r.size() == 1)
        return einzigesAngebot(v, angebote, r.front(), ueber);
    auto name = [&angebote](std::size_t i) { return bezeichnung(angebote.liste()[i]); };
    // Rates equal to two decimals are equally cheap: all of them are named.
    std::vector<std::size_t> gleich;
    // r is sorted, so the offers tied with the best are its first entries, and gleich always holds
    // at least r.front().
    for (std::size_t i : r)
        if (*v.kosten[i].effektivzins == *v.kosten[r.front()].effektivzins)
            gleich.push_back(i);
    if (gleich.size() > 1) {
        std::vector<std::string> namen;
        for (std::size_t i : gleich)
            namen.push_back(name(i));
        return ueber + " sind " + aufzaehlung(namen) + " gleich g\u00FCnstig: effektiv je " +
               prozent(v.kosten[r.front()]) + "; " + kostenUndRestschuld(v, gleich) + ".";
    }
    // Without a tie, r has at least two entries here, so r[1] exists.
    const std::size_t best = r[0], naechst = r[1];
    const std::string statt = "effektiv " + prozent(v.kosten[best]) + " statt " + prozent(v.kosten[naechst]);
    // Two ranked offers get "günstiger". Three or more get "am günstigsten", and the next best is
    // named.
    if (r.size() == 2)
        return ueber + " ist " + name(best) + " g\u00FCnstiger: " + statt + "; " +
               kostenUndRestschuld(v, {best, naechst}) + ".";
    return ueber + " ist " + name(best) + " am g\u00FCnstigsten: " + statt + " bei " + name(naechst) +
           ", dem n\u00E4chstbesten; " + kostenUndRestschuld(v, {best, naechst}) + ".";
}

namespace {

// b - a on the finer scale of the two; empty unless both are numbers.
Zelle differenz(const Zelle& b, const Zelle& a)
{
    if (!a.istZahl() || !b.istZahl())
        return Zelle::leer();
    // Example: 1.5 with 1 decimal and 2.25 with 2 decimals: 15 is scaled to 150, and 225 − 150 =
    // 75 with 2 decimals is 0.75.
    const int stellen = std::max(a.stellen, b.stellen);
    auto skaliert = [stellen](const Zelle& z) {
        std::int64_t w = z.wert;
        for (int i = z.stellen; i < stellen; ++i)
            w *= 10;
        return w;
    };
    return Zelle::zahl(skaliert(b) - skaliert(a), stellen);
}

} // namespace

Vergleichsanzeige vergleichsAnzeige(const Vergleich& v)
{
    Vergleichsanzeige a;
    a.tabelle = vergleichsTabelle(v);
    for (const Vergleichszeile& z : v.zeilen)
        a.bester.push_back(z.bester);
    // The rate over the period right after the effective rate.
    const auto nach = std::find_if(v.zeilen.begin(), v.zeilen.end(),
                                   [](const Vergleichszeile& z) { return z.name == "Effektivzins"; });
    // If no row is named "Effektivzins", find_if gives end; the index is then clamped to the size,
    // and the row goes last.
    const auto stelle = std::min(nach - v.zeilen.begin() + 1, static_cast<std::ptrdiff_t>(v.zeilen.size()));
    // The row has a name cell first, then one value per offer, as the other rows do.
    std::vector<Zelle> zeile{Zelle::von(v.zeitraumZins.name)};
    zeile.insert(zeile.end(), v.zeitraumZins.werte.begin(), v.zeitraumZins.werte.end());
    a.tabelle.zeilen.insert(a.tabelle.zeilen.begin() + stelle, std::move(zeile));
    // bester is kept parallel to the table's rows, so it gets its entry at the same place.
    a.bester.insert(a.bester.begin() + stelle, v.zeitraumZins.bester);

    const std::optional<std::size_t> best = guenstigstesAngebot(v);
    // Without a ranked offer there is nothing to subtract from, so no difference columns are
    // added.
    if (!best)
        return a;
    for (std::size_t i = 0; i < v.angebote.size(); ++i) {
        if (i == *best)
            continue;
        // The heading is the offer's letter minus the cheapest offer's letter, e.g. "B − A".
        a.differenzen.push_back(std::string(1, v.angebote[i]) + " \u2212 " + v.angebote[*best]);
        a.tabelle.kopf.push_back(a.differenzen.back());
        for (auto& z : a.tabelle.zeilen)
            z.push_back(differenz(z[i + 1], z[*best + 1]));
    }
    return a;
}

} // namespace pv
