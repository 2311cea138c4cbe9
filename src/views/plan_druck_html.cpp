/*
 * Writes the printed plan as HTML for a rich-text document. druckHtml lays out the headings, text
 * blocks, the chart's placeholder image and the tables, and tabellenHtml writes each table with
 * its marked row and its page breaks. druckTabellen lists the tables under the same conditions and
 * in the same order druckHtml writes them, so umbrueche[i] applies to the i-th table written. html
 * escapes every piece of plan text before it enters markup. The page head and foot are built
 * apart, for the caller to place on each page.
 */
#include "plan_druck_html.h"

#include <algorithm>
#include <cstdio>

namespace pv {

// Escapes byte by byte. Multi-byte UTF-8 characters pass through unchanged, since none of their
// bytes match these ASCII cases. A newline becomes <br>, so line breaks in the text survive on
// paper.
std::string html(std::string_view text)
{
    std::string h;
    // The output is at least as long as the input, so reserving that much avoids the first
    // reallocations.
    h.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            h += "&amp;";
            break;
        case '<':
            h += "&lt;";
            break;
        case '>':
            h += "&gt;";
            break;
        case '"':
            h += "&quot;";
            break;
        case '\n':
            h += "<br>";
            break;
        default:
            h += c;
        }
    }
    return h;
}

namespace {

// Opens a table and writes its head row; with neueSeite the table begins a new page. The caller
// closes the table.
std::string tabellenAnfang(const Tabelle& t, bool neueSeite)
{
    std::string h = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"";
    if (neueSeite)
        h += " style=\"page-break-before: always\"";
    h += "><thead><tr>";
    for (const std::string& k : t.kopf)
        h += "<th>" + html(k) + "</th>";
    return h + "</tr></thead>";
}

bool enthaelt(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

std::string tabellenHtml(const Tabelle& t, int markiert, const std::vector<int>& umbrueche)
{
    // A break before row 0 is set on the first table itself rather than closing and reopening it.
    std::string h = tabellenAnfang(t, enthaelt(umbrueche, 0));
    // fett and gelb are separate because the sum row is bold without the yellow background.
    auto zeile = [&h](const std::vector<Zelle>& zellen, bool fett, bool gelb) {
        h += gelb ? "<tr bgcolor=\"#fff3b0\">" : "<tr>";
        for (const Zelle& z : zellen) {
            std::string text = html(z.lesbar());
            if (fett)
                text = "<b>" + text + "</b>";
            // Alignment follows each cell's own kind, not its column.
            h += (z.istZahl() ? "<td align=\"right\">" : "<td>") + text + "</td>";
        }
        h += "</tr>";
    };
    for (std::size_t i = 0; i < t.zeilen.size(); ++i) {
        const int nr = static_cast<int>(i);
        // Before a listed row the current table is closed and a new one opens on a new page with
        // the same head row. Example: umbrueche {0, 40} on 60 rows gives a break before the table,
        // rows 0 to 39, then a second table with rows 40 to 59.
        if (nr > 0 && enthaelt(umbrueche, nr))
            h += "</table>" + tabellenAnfang(t, true);
        // A markiert of -1, or one past the rows, matches no row.
        zeile(t.zeilen[i], nr == markiert, nr == markiert);
    }
    // The sum row follows the last part, bold and never yellow.
    if (!t.summe.empty())
        zeile(t.summe, true, false);
    return h + "</table>";
}

// The main table is always listed, even without rows, just as druckHtml always writes it.
std::vector<const Tabelle*> druckTabellen(const PlanAnsicht& a)
{
    std::vector<const Tabelle*> t;
    if (a.jahre && !a.jahre->tabelle.zeilen.empty())
        t.push_back(&a.jahre->tabelle);
    t.push_back(&a.haupt.tabelle);
    if (a.neben && !a.neben->tabelle.tabelle.zeilen.empty())
        t.push_back(&a.neben->tabelle.tabelle);
    return t;
}

std::string seitenFuss(int seite, int seiten)
{
    return "Seite " + std::to_string(seite) + " von " + std::to_string(seiten);
}

std::string seitenFussHtml(int seite, int seiten)
{
    return "<p align=\"right\">" + seitenFuss(seite, seiten) + "</p>";
}

std::string seitenKopfHtml(std::string_view titel, const Datum& gedruckt)
{
    return "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>" + html(titel) +
           "</td><td align=\"right\">Gedruckt am " + datumText(gedruckt) + "</td></tr></table>";
}

std::string datumText(const Datum& d)
{
    char text[16];
    // The buffer of 16 holds the ten characters of "dd.mm.yyyy" and the terminator.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.tag, d.monat, d.jahr);
    return text;
}

std::string druckHtml(const PlanAnsicht& a, int bildBreite, int bildHoehe, const Datum& gedruckt,
                      const Umbrueche& umbrueche)
{
    std::size_t tabelle = 0; // the tables in the order of druckTabellen
    // Each call takes the next table's breaks and advances the counter, so calls must follow
    // druckTabellen's order. Tables beyond the list get no breaks.
    auto naechste = [&](const Tabelle& t, int markiert) {
        static const std::vector<int> keine;
        const std::vector<int>& u = tabelle < umbrueche.size() ? umbrueche[tabelle] : keine;
        ++tabelle;
        return tabellenHtml(t, markiert, u);
    };
    // A heading of a section after a table: rich text ignores the heading's
    // top margin there and would put it right under the table's last row, so
    // an empty paragraph keeps them apart.
    const std::string abschnitt =
        "<p style=\"margin:0\">&nbsp;</p><h3 style=\"margin-top:6pt; margin-bottom:4pt\">";
    // The printout is headed by fensterTitel, not titel.
    std::string h = "<h2>" + html(a.fensterTitel) + "</h2><p>Gedruckt am " + datumText(gedruckt) + "</p><p>" +
                    html(a.kopf) + "</p>";
    // The plan window's own inputs belong on paper too: they shape the plan.
    if (!a.eingaben.empty())
        h += "<p>" + html(a.eingaben) + "</p>";
    if (!a.meldung.empty())
        h += "<p><b>" + html(a.meldung) + "</b></p>";
    h += "<p>" + html(a.summen) + "</p><p><i>" + html(a.hinweis) + "</i></p>";
    if (!a.kennzahlenInWorten.empty())
        h += "<h3>Kennzahlen</h3><p>" + html(a.kennzahlenInWorten) + "</p>";
    // The chart is a placeholder image under DiagrammBild; the printing code supplies the picture,
    // at the size the caller gives.
    h += "<p style=\"margin-top:10pt\"><img src=\"" + std::string(DiagrammBild) + "\" width=\"" +
         std::to_string(bildBreite) + "\" height=\"" + std::to_string(bildHoehe) + "\"></p>";
    // With a yearly overview, the main table gets a heading "Monate" beneath it; without one, it
    // follows the chart with no heading.
    if (a.jahre && !a.jahre->tabelle.zeilen.empty())
        h += abschnitt + "Jahres\u00FCbersicht</h3>" + naechste(a.jahre->tabelle, -1) + abschnitt +
             "Monate</h3>";
    h += naechste(a.haupt.tabelle, a.haupt.markiert);
    // The further plan follows the main one, as it follows from it.
    if (a.neben) {
        // A further plan prints its heading, message and result even without rows. Its table is
        // written only with rows, the same condition druckTabellen uses to count it.
        h += "<h3>" + html(a.neben->titel) + "</h3>";
        if (!a.neben->meldung.empty())
            h += "<p><b>" + html(a.neben->meldung) + "</b></p>";
        if (!a.neben->ergebnis.empty())
            h += "<p>" + html(a.neben->ergebnis) + "</p>";
        if (!a.neben->tabelle.tabelle.zeilen.empty())
            h += naechste(a.neben->tabelle.tabelle, a.neben->tabelle.markiert);
    }
    return h;
}

} // namespace pv
