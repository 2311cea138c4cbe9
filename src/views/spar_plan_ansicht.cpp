// The savings plan in words: one row per year, the totals, the chart, the
// key figures and, when asked for, the withdrawal plan beside it. While
// none of the window's own inputs is set it is the page's own plan, shown
// as it always was.
#include "dauer_in_worten.h"
#include "deutsche_zahlen.h"
#include "plan_ansichten.h"
#include "spar_auswertung.h"
#include "spar_blatt.h"
#include "sparplan.h"

namespace pv {

namespace {

// The bank account: the capital; with Inflation its part in today's money
// below and what inflation takes of it on top, so that each bar stays as
// high as the capital.
Diagramm kontoDiagramm(const SparAuswertung& w)
{
    Diagramm d;
    const bool heute = !w.kapitalHeute.empty();
    Reihe unten{heute ? "Kapital heute" : "Kapital", {}, Diagrammfarbe::Blau};
    Reihe oben{"Kaufkraftverlust", {}, Diagrammfarbe::Orange};
    for (std::size_t i = 0; i < w.kapital.size(); ++i) {
        d.kategorien.push_back(w.jahre[i]);
        const std::int64_t teil = heute && i < w.kapitalHeute.size() ? w.kapitalHeute[i] : w.kapital[i];
        unten.werte.push_back(static_cast<double>(teil) / 100);
        oben.werte.push_back(static_cast<double>(w.kapital[i] - teil) / 100);
    }
    // The withdrawal phase after it, its years going on from the saving's.
    Reihe entnahme{"Kapital in der Entnahme", std::vector<double>(d.kategorien.size(), 0.0),
                   Diagrammfarbe::Gruen};
    for (std::size_t i = 0; i < w.entnahmeKapital.size(); ++i) {
        d.kategorien.push_back(w.entnahmeJahre[i]);
        unten.werte.push_back(0);
        oben.werte.push_back(0);
        entnahme.werte.push_back(static_cast<double>(w.entnahmeKapital[i]) / 100);
    }
    d.balken.push_back(std::move(unten));
    if (heute)
        d.balken.push_back(std::move(oben));
    if (!w.entnahmeKapital.empty())
        d.balken.push_back(std::move(entnahme));
    return d;
}

// The window's own inputs that are set, for the heading and the printout:
// amounts and rates in their normal form, the rest as typed.
std::string eingabenInWorten(const SparPlanEingaben& e)
{
    using Wort = std::string (*)(std::u16string_view);
    const Wort wie = [](std::u16string_view t) { return utf8(t); };
    struct Teil {
        const std::u16string& text;
        const char* vor;
        Wort wert;
        const char* nach;
    };
    const Teil teile[] = {
        {e.dynamik, "Dynamik ", eingabeProzent, " p.a."},
        {e.steuersatz, "Steuersatz ", eingabeProzent, ""},
        {e.sparerpauschbetrag, "Sparerpauschbetrag ", eingabeBetrag, " je Jahr"},
        {e.inflation, "Inflation ", eingabeProzent, " p.a."},
        {e.entnahmekapital, "Entnahmekapital ", eingabeBetrag, ""},
        {e.entnahme, "Entnahme ", eingabeBetrag, " im Monat"},
        {e.entnahmezins, "Entnahmezins ", eingabeProzent, " p.a."},
        {e.entnahmedauer, "Entnahmedauer ", wie, " Jahre"},
        {e.abgeltungsteuer, "Abgeltungsteuer ", wie, ""},
        {e.kirchensteuer, "Kirchensteuer ", eingabeProzent, ""},
        {e.sparbeginn, "Sparbeginn ", wie, ""},
        {e.entnahmeDynamik, "Entnahmedynamik ", eingabeProzent, " p.a."},
    };
    std::string text;
    for (const Teil& t : teile) {
        if (t.text.empty())
            continue;
        // A unit typed with a number that is shown as typed ("5 Jahre") stands for itself.
        const std::size_t ende = t.text.find_last_not_of(u' ');
        const bool mitEinheit = ende != std::u16string::npos && (t.text[ende] < u'0' || t.text[ende] > u'9');
        const std::string wert = t.wert(t.text);
        const bool wieGetippt = wert == utf8(t.text);
        text +=
            (text.empty() ? "" : ", ") + std::string(t.vor) + wert + (wieGetippt && mitEinheit ? "" : t.nach);
    }
    return text;
}

// The key figures for the window and the printout.
constexpr KennzahlBeschriftung SparKennzahlTexte[] = {
    {"Einzahlungen", "Einzahlungen (mit Startkapital)", " \u20AC"},
    {"Zinsen", "Zinsen vor Steuern", " \u20AC"},
    {"Steuern", "Steuern", " \u20AC"},
    {"Endkapital", "Endkapital", " \u20AC"},
    {"EndkapitalHeute", "Endkapital in heutigem Geld", " \u20AC"},
    {"EntnahmeMonate", "Entnahme reicht f\u00FCr", " Monate"},
    {"EntnahmeMoeglich", "M\u00F6gliche Entnahme im Monat", " \u20AC"},
    {"Kapitalertragsteuer", "Kapitalertragsteuer", " \u20AC"},
    {"Solidaritaetszuschlag", "Solidarit\u00E4tszuschlag", " \u20AC"},
    {"Kirchensteuer", "Kirchensteuer", " \u20AC"},
};

std::vector<std::pair<std::string, std::string>> kennzahlenPaare(const SparKennzahlen& k)
{
    std::vector<std::pair<std::string, std::string>> paare;
    for (const std::string& zeile : kennzahlenZeilen(k)) {
        const std::size_t gleich = zeile.find('=');
        paare.emplace_back(zeile.substr(0, gleich), zeile.substr(gleich + 1));
    }
    return paare;
}

std::optional<NebenPlan> entnahmeplan(const SparAuswertung& w, const SparPlanEingaben& e)
{
    NebenPlan n;
    n.titel = "Entnahmeplan";
    n.exportKnopf = "Entnahmeplan e&xportieren\u2026";
    n.dateiname = "entnahmeplan.csv";
    if (w.mitEntnahme) {
        n.ergebnis = w.entnahmeErgebnis;
        n.meldung = w.entnahmeMeldung;
        n.tabelle.tabelle = w.entnahmeTabelle;
        return n;
    }
    // Capital or rate of a withdrawal given, but not what to draw: say what is missing.
    if (w.meldung.empty() && (!e.entnahmekapital.empty() || !e.entnahmezins.empty())) {
        n.meldung = "F\u00FCr einen Entnahmeplan fehlt die Entnahme im Monat oder die Entnahmedauer.";
        return n;
    }
    return std::nullopt;
}

} // namespace

PlanAnsicht sparPlanAnsicht(const RatenBlatt& s, const SparPlanEingaben& eingaben)
{
    const SparWerte werte{s.SparStartkapital, s.SparRate, s.SparZins, s.SparJahre, s.SparMonate};
    const SparAuswertung w = werteSparplanAus(sparDaten(s), werte, eingaben);
    PlanAnsicht a;
    a.blatt = Blatt::Sparen;
    a.kopf = "Startkapital " + formularBetrag(s.S_Startkapital.text()) + ", Monatsrate " +
             formularBetrag(s.S_Rate.text()) + ", Jahreszins " + formularProzent(s.S_Zins.text()) +
             " p.a., Laufzeit " + dauerInWorten(s.SparJahre, s.SparMonate);
    a.eingaben = eingabenInWorten(eingaben);
    a.meldung = w.meldung;
    a.haupt.tabelle = w.sparTabelle;
    a.diagramm = w.bankkonto ? kontoDiagramm(w) : sparDiagramm(berechneSparplan(werte));
    a.jahresUebersicht = w.jahresTabelle;
    a.kennzahlen = kennzahlenPaare(w.kennzahlen);
    // The parts of the tax only where they were withheld as a bank does.
    const std::span<const KennzahlBeschriftung> texte(SparKennzahlTexte);
    a.kennzahlenInWorten = kennzahlenInWorten(
        a.kennzahlen, w.kennzahlen.kapitalertragsteuer ? texte : texte.first(texte.size() - 3));
    a.neben = entnahmeplan(w, eingaben);
    if (!w.meldung.empty())
        return a;
    a.summen = w.summen;
    a.hinweis = w.hinweis;
    return a;
}

} // namespace pv
