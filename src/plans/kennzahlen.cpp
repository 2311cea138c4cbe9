#include "kennzahlen.h"

#include "betrag.h"
#include "effektivzins.h"
#include "tilgungsplan.h"

namespace pv {

Zeitraumzahlen imZeitraum(const Tilgungsplan& verlauf, int monate)
{
    Zeitraumzahlen z;
    std::int64_t saldo = verlauf.kreditsumme;
    for (const Tilgungsmonat& m : verlauf.monate) {
        if (m.monat > monate)
            break;
        z.zinsen += m.zinsen;
        z.tilgung += m.tilgung + m.sondertilgung;
        saldo = m.restschuld;
    }
    // Rows that stop before the period without paying the debt leave its end unknown.
    if (verlauf.getilgt || monate <= static_cast<int>(verlauf.monate.size()))
        z.restschuld = saldo;
    return z;
}

Kennzahlen berechneKennzahlen(const KreditDaten& kredit, const KreditPlanEingaben& eingaben)
{
    return berechneKennzahlen(kredit, eingaben, berechneTilgungsverlauf(kredit, eingaben));
}

Kennzahlen berechneKennzahlen(const KreditDaten& kredit, const KreditPlanEingaben& eingaben,
                              const Tilgungsplan& verlauf)
{
    Kennzahlen k;
    k.zinsAusRate = berechneZinsAusRate(kredit, eingaben);
    k.meldung = verlauf.meldung;
    if (verlauf.monate.empty())
        return k; // an input that does not read: no figure of the plan

    k.auszahlungsbetrag = verlauf.auszahlungsbetrag();
    k.anschlussrate = verlauf.anschlussrate;
    k.zeitraum = verlauf.zinsbindung > 0 ? verlauf.zinsbindung : verlauf.markierterMonat;
    const Zeitraumzahlen z = imZeitraum(verlauf, *k.zeitraum);
    if (z.restschuld) {
        k.zinsenImZeitraum = z.zinsen;
        k.tilgungImZeitraum = z.tilgung;
        k.restschuldNachZeitraum = z.restschuld;
    }
    if (verlauf.getilgt) {
        k.gesamtzinsen = verlauf.summe.zinsen;
        k.summeAllerZahlungen = verlauf.summe.raten + verlauf.summe.sondertilgungen;
        k.laufzeit = verlauf.monate.back().monat;
        if (verlauf.auszahlung)
            k.schuldenfreiIm = verlauf.datum(*k.laufzeit);
    }
    k.rateAusLaufzeit = verlauf.rateAusLaufzeit;
    if (verlauf.rateAusLaufzeit && verlauf.getilgt)
        k.schlussrate = verlauf.monate.back().rate;
    const Effektivzins e = berechneEffektivzins(kredit, eingaben, verlauf);
    k.effektivzins = e.hundertstel;
    k.effektivzinsMeldung = e.meldung;
    return k;
}

std::vector<std::pair<std::string, std::string>> kennzahlenWerte(const Kennzahlen& k)
{
    auto betrag = [](const std::optional<std::int64_t>& c) { return c ? centText(*c) : std::string(); };
    auto ganz = [](const std::optional<int>& n) { return n ? std::to_string(*n) : std::string(); };
    return {
        {"Auszahlungsbetrag", betrag(k.auszahlungsbetrag)},
        {"Anschlussrate", betrag(k.anschlussrate)},
        {"Zeitraum", ganz(k.zeitraum)},
        {"ZinsenImZeitraum", betrag(k.zinsenImZeitraum)},
        {"TilgungImZeitraum", betrag(k.tilgungImZeitraum)},
        {"RestschuldNachZeitraum", betrag(k.restschuldNachZeitraum)},
        {"Gesamtzinsen", betrag(k.gesamtzinsen)},
        {"SummeAllerZahlungen", betrag(k.summeAllerZahlungen)},
        {"Laufzeit", ganz(k.laufzeit)},
        {"SchuldenfreiIm", k.schuldenfreiIm ? k.schuldenfreiIm->text() : std::string()},
        {"Effektivzins", betrag(k.effektivzins)},
        {"ZinsAusRate", k.zinsAusRate.zinsText()},
        {"RateAusLaufzeit", betrag(k.rateAusLaufzeit)},
        {"Schlussrate", betrag(k.schlussrate)},
    };
}

std::string kennzahlenText(const Kennzahlen& k)
{
    std::string text;
    for (const auto& [name, wert] : kennzahlenWerte(k))
        text += name + "=" + wert + "\n";
    return text;
}

} // namespace pv
