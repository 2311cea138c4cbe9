/*
 * Builds everything the plan window shows for one page. planAnsicht picks the page's own builder
 * by Blatt. It then adds what every page shares: the chart, replaced by a message when it would
 * show nothing, the titles, the key figures as lines when the page wrote none, and which exports
 * and printouts make sense. kennzahlenInWorten turns name/value pairs into labelled lines for the
 * page builders. planCsv, nebenCsv and jahresCsv only read the finished view, so they rely on the
 * flags planAnsicht set; nebenCsv gives a reason instead of a file when there is nothing to
 * export.
 */
#include "plan_ansicht.h"

#include "csv.h"
#include "deutsche_zahlen.h"
#include "edit.h"
#include "hauptfenster.h"
#include "plan_ansichten.h"

namespace pv {

// Walks the values in their order and, for each, every label of that name: a name labelled twice
// gives two lines, a name with no label gives none. A value einfacheZahl can read is reworded by
// zahlDeutsch from its mantissa and digits, and the unit follows. A value it cannot read, or one
// whose label has no unit, stays as typed.
std::string kennzahlenInWorten(const std::vector<std::pair<std::string, std::string>>& werte,
                               std::span<const KennzahlBeschriftung> texte,
                               const std::function<std::string(std::string_view name)>& grund)
{
    std::string text;
    for (const auto& [name, wert] : werte)
        for (const KennzahlBeschriftung& b : texte) {
            if (b.name != name)
                continue;
            // A count or an amount takes its unit; a word ("unbegrenzt") stands alone.
            const auto zahl = b.einheit.empty() ? std::nullopt : einfacheZahl(utf16(wert));
            // Without a grund function, or when it gives an empty reason, an empty value shows the
            // dash.
            const std::string ohneWert = grund ? grund(name) : std::string();
            const std::string zeile =
                wert.empty()
                    ? (ohneWert.empty() ? "\u2013" : ohneWert)
                    : (zahl ? zahlDeutsch(zahl->mantisse, zahl->stellen) + std::string(b.einheit) : wert);
            // Lines are joined by a newline, with none before the first.
            text += (text.empty() ? "" : "\n") + std::string(b.text) + ": " + zeile;
        }
    return text;
}

std::string planTitel(Blatt rechenblatt)
{
    // Info, and any Blatt without a case, ends in an empty title.
    switch (rechenblatt) {
    case Blatt::Kredit:
        return "Tilgungsplan";
    case Blatt::Sparen:
        return "Sparplan";
    case Blatt::Rente:
        return "Zahlungsplan";
    case Blatt::Info:
        break;
    }
    return {};
}

PlanAnsicht planAnsicht(const THauptFenster& form, Blatt rechenblatt, const PlanEingaben& eingaben)
{
    PlanAnsicht a;
    // Info has no plan of its own, so it shows the loan plan. Only the savings and loan builders
    // get the plan window's inputs; the bond builder takes none.
    switch (rechenblatt) {
    case Blatt::Sparen:
        a = sparPlanAnsicht(form.Sparen, eingaben.sparen);
        break;
    case Blatt::Rente:
        a = rentenPlanAnsicht(form.Rente);
        break;
    case Blatt::Kredit:
    case Blatt::Info:
        a = kreditPlanAnsicht(form.Kredit, eingaben.kredit);
        break;
    }
    // An empty chart box, or axes around nothing ("1 / 0.5 / 0"), tells
    // nothing: without rows or without a value above zero the chart says why.
    if (a.diagramm.leer() || !a.diagramm.hatWerte() || a.haupt.tabelle.zeilen.empty()) {
        // The chart is reset, so no series or categories of the empty plan remain. The page's own
        // message wins over the general sentence.
        a.diagramm = Diagramm{};
        a.diagramm.meldung =
            a.meldung.empty() ? "F\u00FCr diesen Plan gibt es nichts zu zeichnen." : a.meldung;
    }
    // The title follows a.blatt as the page builder left it (Kredit by default), not the
    // rechenblatt asked for.
    a.titel = planTitel(a.blatt);
    a.fensterTitel = a.titel + " \u2013 " + std::string(THauptFenster::Caption);
    // Export and print are offered only with rows in the main table. nebenCsv relies on
    // nebenExportieren being set here, together with neben.
    a.moeglich.exportieren = a.moeglich.drucken = !a.haupt.tabelle.zeilen.empty();
    a.moeglich.nebenExportieren = a.neben && !a.neben->tabelle.tabelle.zeilen.empty();
    // A page that wrote no worded figures gets its raw pairs, one "name: value" a line.
    if (a.kennzahlenInWorten.empty())
        for (const auto& [name, wert] : a.kennzahlen)
            a.kennzahlenInWorten += (a.kennzahlenInWorten.empty() ? "" : "\n") + name + ": " + wert;
    a.moeglich.jahreExportieren = !a.jahresUebersicht.zeilen.empty();
    return a;
}

std::string planCsv(const PlanAnsicht& ansicht)
{
    return csvDatei(ansicht.haupt.tabelle);
}

Ergebnis<std::string> nebenCsv(const PlanAnsicht& ansicht)
{
    // neben is only dereferenced when the flag is set, and planAnsicht sets the flag only with
    // neben present.
    if (ansicht.moeglich.nebenExportieren)
        return csvDatei(ansicht.neben->tabelle.tabelle);
    // The reasons are tried in order: the page's message, then the further plan's own message or a
    // sentence on its empty table, then one by page.
    std::string warum;
    if (!ansicht.meldung.empty())
        warum = ansicht.meldung; // no plan, so nothing follows from it
    else if (ansicht.neben)
        warum = ansicht.neben->meldung.empty() ? "Der " + ansicht.neben->titel + " hat keine Zeilen"
                                               : ansicht.neben->meldung;
    else if (ansicht.blatt == Blatt::Sparen)
        warum = "Ohne Entnahme oder Entnahmedauer gibt es keinen Entnahmeplan";
    else
        warum = "Nur der Sparplan hat einen Entnahmeplan";
    // A trailing full stop is dropped so the reason can stand inside a longer sentence. An empty
    // reason stays empty.
    if (!warum.empty() && warum.back() == '.')
        warum.pop_back();
    return Grund{warum};
}

std::string jahresCsv(const PlanAnsicht& ansicht)
{
    return csvDatei(ansicht.jahresUebersicht);
}

} // namespace pv
