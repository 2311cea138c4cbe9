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

namespace {

// Plan month k as the figures name it: its calendar month with a payout
// month, else its number.
std::string monatsname(const Tilgungsplan& verlauf, int monat)
{
    return verlauf.auszahlung ? verlauf.datum(monat).text() : std::to_string(monat);
}

// The interest the same loan would cost without its special repayments,
// less what it costs with them; none, and why, when the plan pays none or
// either plan does not end.
void zinsersparnis(Kennzahlen& k, const KreditDaten& kredit, const KreditPlanEingaben& eingaben,
                   const Tilgungsplan& verlauf)
{
    if (!verlauf.getilgt)
        return; // the total interest is not known: the plan's message says why
    if (verlauf.summe.sondertilgungen == 0) {
        k.zinsersparnisMeldung = "keine Sondertilgung im Plan";
        return;
    }
    KreditPlanEingaben ohne = eingaben;
    ohne.sonder = {};
    const Tilgungsplan ohneSonder = berechneTilgungsverlauf(kredit, ohne);
    if (!ohneSonder.getilgt) {
        k.zinsersparnisMeldung = "ohne Sondertilgungen: " + ohneSonder.meldung;
        return;
    }
    k.zinsersparnisSondertilgung = ohneSonder.summe.zinsen - verlauf.summe.zinsen;
}

// The figures added to those of the plan's course: costs, the instalments'
// months, the saving and the rate over the period.
void kostenUndErsparnis(Kennzahlen& k, const KreditDaten& kredit, const KreditPlanEingaben& eingaben,
                        const Tilgungsplan& verlauf)
{
    const std::int64_t gebuehren = verlauf.disagio + verlauf.bearbeitungsgebuehr;
    if (k.zinsenImZeitraum)
        k.kostenImZeitraum = *k.zinsenImZeitraum + gebuehren;
    if (k.gesamtzinsen)
        k.gesamtkosten = *k.gesamtzinsen + gebuehren;
    zinsersparnis(k, kredit, eingaben, verlauf);
    k.monatsrate = verlauf.monate.front().rate;
    k.ersteRateIm = monatsname(verlauf, verlauf.monate.front().monat);
    if (verlauf.getilgt)
        k.letzteRateIm = monatsname(verlauf, verlauf.monate.back().monat);
    const Effektivzins z = effektivzinsImZeitraum(verlauf, *k.zeitraum);
    k.effektivzinsImZeitraum = z.hundertstel;
    k.effektivzinsImZeitraumMeldung = z.meldung;
}

} // namespace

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
    kostenUndErsparnis(k, kredit, eingaben, verlauf);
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
        {"KostenImZeitraum", betrag(k.kostenImZeitraum)},
        {"Gesamtkosten", betrag(k.gesamtkosten)},
        {"ZinsersparnisSondertilgung", betrag(k.zinsersparnisSondertilgung)},
        {"ErsteRateIm", k.ersteRateIm},
        {"LetzteRateIm", k.letzteRateIm},
        {"EffektivzinsImZeitraum", betrag(k.effektivzinsImZeitraum)},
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
