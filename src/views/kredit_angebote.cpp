/*
 * Turns the loan page and the stored offers into what the plan and comparison windows store, show,
 * print and type back. Storing an offer keeps the page's loan data, its repayment text, the plan
 * inputs and only the loan page's part of the form's stand (kreditStand, filtered by istKreditFeld
 * and istKreditWert); ladeStand later merges that part back into the current form.
 * vergleichAnsicht computes the comparison once and derives list entries, column heads, table,
 * marks, verdict and chart lines from it; vergleichCsv and vergleichHtml only read that view.
 * zinsUebernahme tries the term-only case first, then the rate behind a quoted instalment, using
 * fewer decimals until the texts fit the page's fields.
 */
#include "kredit_angebote.h"

#include "plan_druck_html.h"

#include <algorithm>

#include "betrag.h"
#include "csv.h"
#include "dauer_in_worten.h"
#include "deutsche_zahlen.h"
#include "diagramm.h"
#include "kredit_blatt.h"
#include "plan_druck_html.h"
#include "rate_aus_laufzeit.h"
#include "tilgungsplan.h"
#include "vergleich.h"
#include "vergleich_urteil.h"
#include "zins_aus_rate.h"

namespace pv {

Ergebnis<char> alsAngebotMerken(Angebote& angebote, const KreditBlatt& seite,
                                const KreditPlanEingaben& eingaben, const FormularStand& formular)
{
    Angebote::Gemerkt g =
        angebote.merken(kreditDaten(seite), seite.K_Tilgung.text(), eingaben, kreditStand(formular));
    // A zero letter means nothing was stored; the German reason in `meldung` becomes the failed
    // result.
    if (!g.buchstabe)
        return Grund{std::move(g.meldung)};
    return g.buchstabe;
}

bool istKreditFeld(std::string_view name)
{
    // Only controls of kind Edit count, so another control of the same name on the page does not
    // make a name a loan field.
    for (const Steuerelement& s : KreditBlatt::seite().controls)
        if (s.art == Art::Edit && s.name == name)
            return true;
    return false;
}

bool istKreditWert(std::string_view name)
{
    for (const auto& w : KreditBlatt::modellwerte())
        if (w.name == name)
            return true;
    return false;
}

FormularStand kreditStand(const FormularStand& ganz)
{
    FormularStand k;
    for (const Feldinhalt& f : ganz.felder)
        if (istKreditFeld(f.name))
            k.felder.push_back(f);
    for (const Modellinhalt& w : ganz.werte)
        if (istKreditWert(w.name))
            k.werte.push_back(w);
    // A fault on another page is not kept, so the stored stand never names a field outside page
    // "Kredit".
    if (istKreditFeld(ganz.feldMitFehler))
        k.feldMitFehler = ganz.feldMitFehler;
    return k;
}

FormularStand ladeStand(const FormularStand& angebot, const FormularStand& jetzt)
{
    FormularStand s = kreditStand(angebot);
    // The offer's own fault wins; otherwise a fault the form shows on another page survives
    // loading, while a fault on the loan page is dropped because the loaded fields replace it.
    if (s.feldMitFehler.empty() && !istKreditFeld(jetzt.feldMitFehler))
        s.feldMitFehler = jetzt.feldMitFehler;
    return s;
}

std::string angebotGemerkt(char buchstabe)
{
    return std::string("Angebot ") + buchstabe + " gemerkt";
}

std::string angebotNichtLadbar(const Angebot& angebot)
{
    return bezeichnung(angebot) +
           " h\u00E4lt die Seite \u201EKredit\u201C nicht: es l\u00E4sst sich vergleichen, aber nicht laden.";
}

std::string angebotsAuswahl(const Angebot& angebot)
{
    const std::string b(1, angebot.buchstabe);
    return angebot.name.empty() ? b : b + " \u2013 " + angebot.name;
}

VergleichAnsicht vergleichAnsicht(const Angebote& angebote, std::u16string_view vergleichszeitraum)
{
    const Vergleich v = berechneVergleich(angebote, vergleichszeitraum);
    VergleichAnsicht a;
    a.meldung = v.meldung;
    a.spalten.push_back("Angebot");
    for (const Angebot& o : angebote.liste()) {
        a.angebote.push_back(o.buchstabe);
        a.auswahl.push_back(angebotsAuswahl(o));
        // The offer's name goes on a second line of the head, after the letter.
        a.spalten.push_back(std::string(1, o.buchstabe) + (o.name.empty() ? "" : "\n" + o.name));
    }
    for (const std::string& h : v.hinweise)
        a.hinweise += (a.hinweise.empty() ? "" : "\n") + h;
    // The verdict is built before the early return, so a view with a message still carries
    // letters, list entries and verdict.
    a.urteil = vergleichsUrteil(v, angebote);
    if (!v.meldung.empty())
        return a;
    // "über 120 Monate (10 Jahre)", "über 13 Monate (1 Jahr und 1 Monat)", "über 6 Monate".
    a.kopf = "Verglichen \u00FCber " + monateInWorten(v.zeitraum) +
             (v.zeitraum >= 12 ? " (" + dauerInWorten(v.zeitraum / 12, v.zeitraum % 12) + ")" : "") + ".";
    // With a period of 13 months, 13 >= 12 adds dauerInWorten(1, 1); with 6 months no parenthesis
    // is written.
    a.csv = vergleichsTabelle(v);
    Vergleichsanzeige anzeige = vergleichsAnzeige(v);
    a.tabelle = std::move(anzeige.tabelle);
    a.bester = std::move(anzeige.bester);
    // The difference columns follow the "Angebot" head and one head per offer.
    a.spalten.insert(a.spalten.end(), anzeige.differenzen.begin(), anzeige.differenzen.end());

    std::size_t monate = 0;
    for (const auto& s : v.salden)
        monate = std::max(monate, s.size());
    // The last category is the first year end at or after the last row: 120 rows give (119 + 11) /
    // 12 = 10, so years 0 to 10, and year 10 reads index 120, past the end, hence s.back().
    const std::size_t jahre = monate == 0 ? 0 : (monate - 1 + 11) / 12;
    for (std::size_t j = 0; j <= jahre; ++j)
        a.jahre.push_back(std::to_string(j));
    double hoechst = 0;
    for (std::size_t i = 0; i < v.salden.size(); ++i) {
        VergleichsLinie l{bezeichnung(angebote.liste()[i]), {}};
        const auto& s = v.salden[i];
        // An offer without balances still gets a line, with no values.
        for (std::size_t j = 0; j <= jahre && !s.empty(); ++j) {
            // After the last row the debt is paid (or the plan ends there).
            const std::int64_t c = 12 * j < s.size() ? s[12 * j] : s.back();
            // Balances are in cents; the chart takes euros.
            l.werte.push_back(static_cast<double>(c) / 100);
            hoechst = std::max(hoechst, l.werte.back());
        }
        a.linien.push_back(std::move(l));
    }
    // One axis maximum for all lines, rounded from the largest balance of any offer.
    a.hoechstwert = runderHoechstwert(hoechst);
    return a;
}

Ergebnis<std::string> vergleichCsv(const VergleichAnsicht& v)
{
    // The message is checked before the empty list, so a comparison that failed reports its own
    // reason.
    if (!v.meldung.empty())
        return Grund{v.meldung};
    if (v.angebote.empty())
        return Grund{"Es ist noch kein Angebot gemerkt."};
    return csvDatei(v.csv);
}

std::string vergleichHtml(const VergleichAnsicht& v)
{
    if (v.angebote.empty())
        return {};
    std::string h = "<h2 style=\"page-break-before:always\">" + html(v.titel) + "</h2>";
    // With a message the page holds only the heading and the message in bold.
    if (!v.meldung.empty())
        return h + "<p><b>" + html(v.meldung) + "</b></p>";
    h += "<p>" + html(v.kopf) + "</p>";
    h += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><thead><tr>";
    for (const std::string& k : v.tabelle.kopf)
        h += "<th>" + html(k) + "</th>";
    h += "</tr></thead>";
    for (std::size_t r = 0; r < v.tabelle.zeilen.size(); ++r) {
        h += "<tr>";
        const auto& zeile = v.tabelle.zeilen[r];
        for (std::size_t c = 0; c < zeile.size(); ++c) {
            // Column 0 is the row's label; offer k stands in column k + 1.
            const bool best =
                c > 0 && r < v.bester.size() && c - 1 < v.bester[r].size() && v.bester[r][c - 1];
            // Number cells are right-aligned; other cells keep the default alignment.
            const std::string text = html(zeile[c].lesbar());
            h += (zeile[c].istZahl() ? "<td align=\"right\">" : "<td>") +
                 (best ? "<b>" + text + "</b>" : text) + "</td>";
        }
        h += "</tr>";
    }
    h += "</table>";
    h += "<p>" + html(v.urteil) + "</p>";
    if (!v.hinweise.empty())
        h += "<p><i>" + html(v.hinweise) + "</i></p>";
    return h;
}

namespace {

// The initial repayment in hundredths, written with as many of its two
// decimals as a field of `laenge` characters holds (halves away from zero).
std::optional<std::string> tilgungText(std::int64_t tilgung, int laenge)
{
    // Tries two, one, then no decimals, with divisor d of 1, 10 and 100: 235 that does not fit at
    // two decimals becomes (235 + 5) / 10 = 24 at one. Subtracting d / 2 for negative values
    // rounds halves away from zero; a length of zero or less means any length fits.
    for (int t = 2; t >= 0; --t) {
        std::int64_t d = 1;
        for (int i = t; i < 2; ++i)
            d *= 10;
        const std::string text = zahlText((tilgung + (tilgung < 0 ? -d : d) / 2) / d, t);
        if (laenge <= 0 || static_cast<int>(text.size()) <= laenge)
            return text;
    }
    return std::nullopt;
}

// A loan quoted by its term: the amount and the rate stay as the page has
// them, and the repayment that goes with the term's instalment is typed, so
// the page's instalment comes within cents of it. (Typing the instalment
// itself would make the page work out another amount from it.)
std::optional<Ergebnis<Uebernahme>> laufzeitUebernahme(const KreditBlatt& seite,
                                                       const KreditPlanEingaben& eingaben)
{
    // No term given, or a term of zero, means this case does not apply, and zinsUebernahme goes on
    // to the rate from the instalment.
    const auto monate = laufzeitAlleinVorgabe(eingaben);
    if (!monate || !*monate)
        return std::nullopt;
    const Tilgungsplan plan = berechneTilgungsplan(kreditDaten(seite), eingaben);
    const auto zins = einfacheZahl(seite.K_Zins.text(), 6);
    // Fails when the plan yields no instalment from the term or the page's rate is no plain
    // number.
    if (!plan.rateAusLaufzeit || !zins)
        return Grund{plan.meldung.empty() ? "Keine Rate aus der Laufzeit." : plan.meldung};
    const std::int64_t tilgung = anfangstilgung(plan.kreditsumme, *plan.rateAusLaufzeit, gerundet(*zins, 3));
    const auto text = tilgungText(tilgung, seite.K_Tilgung.maxLength());
    if (!text)
        return Grund{"Die Tilgung " + prozentText(tilgung, 2) + " passt nicht in das Feld der Seite."};
    // K_Zins keeps its text unchanged; only K_Tilgung gets new text.
    return Uebernahme{utf8(seite.K_Zins.text()), *text};
}

} // namespace

Ergebnis<Uebernahme> zinsUebernahme(const KreditBlatt& seite, const KreditPlanEingaben& eingaben)
{
    // A loan quoted by its term alone takes precedence, whether that path succeeds or fails.
    if (auto u = laufzeitUebernahme(seite, eingaben))
        return *u;
    const ZinsAusRate r = berechneZinsAusRate(kreditDaten(seite), eingaben);
    if (!r.tausendstel)
        return Grund{r.meldung.empty() ? "Kein Zins aus der Rate: Rate und Laufzeit fehlen." : r.meldung};
    const auto passt = [](const std::string& text, int laenge) {
        return laenge <= 0 || static_cast<int>(text.size()) <= laenge;
    };
    // Fewer decimals until the field holds the rate: 12.345 % becomes 12.35
    // in a field of five characters, rather than being cut to 12.34.
    std::int64_t teiler = 1;
    for (int stellen = 3; stellen >= 0; --stellen, teiler *= 10) {
        // Rounds halves up: 12345 thousandths with teiler 10 give (12345 + 5) / 10 = 1235.
        const std::int64_t z = (*r.tausendstel + teiler / 2) / teiler;
        const std::string zins = zahlText(z, stellen);
        if (!passt(zins, seite.K_Zins.maxLength()))
            continue;
        // The repayment is computed for the rate as written (z * teiler, back in thousandths), not
        // for the unrounded rate, so the page's instalment follows the written texts.
        const std::int64_t tilgung = anfangstilgung(r.kreditsumme, r.rate, z * teiler);
        if (const auto text = tilgungText(tilgung, seite.K_Tilgung.maxLength()))
            return Uebernahme{zins, *text};
        // Only the first rate text that fits is tried with a repayment; if that repayment does not
        // fit, the message follows.
        break;
    }
    // Without a computed repayment the message shows a dash in its place.
    return Grund{"Der Zins " + prozentText(*r.tausendstel, 3) + " und die Tilgung " +
                 (r.tilgung ? prozentText(*r.tilgung, 2) : std::string("\u2013")) +
                 " passen nicht in die Felder der Seite."};
}

} // namespace pv
