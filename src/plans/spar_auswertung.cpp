/*
 * Builds the one SparAuswertung value from the page's values and the window's inputs. With no
 * window input set, seitenplan fills the savings table from the page's own arithmetic, with no
 * tax. With any input set, bankkonto reads the inputs and runs the bank-style account. When a
 * withdrawal is asked for, bankkonto hands the finished account to entnahme, which starts a
 * withdrawal account from its last row and its tax state. Each path sets the tables and the
 * message first and returns early on a failed plan, so the chart vectors and key figures then stay
 * empty.
 */
#include "spar_auswertung.h"

#include "deutsche_zahlen.h"
#include "entnahmeplan.h"
#include "spar_annahmen.h"
#include "sparkonto.h"
#include "sparplan.h"

namespace pv {

namespace {

// Splits a month count into whole years and leftover months: 30 gives "2 Jahre und 6 Monate", 12
// gives "1 Jahr" and 0 gives "0 Monate", because j == 0 picks the month part.
std::string dauerText(int anzahl)
{
    const int j = anzahl / 12, m = anzahl % 12;
    const std::string jahre = std::to_string(j) + (j == 1 ? " Jahr" : " Jahre");
    const std::string monate = std::to_string(m) + (m == 1 ? " Monat" : " Monate");
    return j == 0 ? monate : m == 0 ? jahre : jahre + " und " + monate;
}

void seitenplan(SparAuswertung& a, const SparWerte& werte)
{
    const Sparplan plan = berechneSparplan(werte);
    a.hinweis = "Das Kapital jeder Zeile ist das Endkapital, das die Seite \u201ESparen\u201C f\u00FCr diese "
                "Laufzeit zeigt; Zeile 0 ist das Startkapital.";
    a.meldung = plan.meldung;
    // The tables are built even for a failed plan, whose row list is empty, so they show headings
    // without rows or sum.
    a.sparTabelle = sparTabelle(plan);
    a.jahresTabelle = sparJahresTabelle(plan);
    // Returns before plan.jahre.back(), which would have no row to read after a failed plan.
    if (!plan.meldung.empty())
        return;
    const std::int64_t ende = plan.jahre.back().kapital;
    a.summen = "Summe: Einzahlungen " + euroText(plan.summeEinzahlungen) + ", Zinsen " +
               euroText(plan.summeZinsen) + ", Endkapital " + euroText(ende) + ".";
    for (const Sparjahr& j : plan.jahre) {
        a.jahre.push_back(std::to_string(j.jahr));
        a.kapital.push_back(j.kapital);
    }
    a.kennzahlen.einzahlungen = plan.summeEinzahlungen;
    // The same amount as plan.summeZinsen: each row's interest is its capital less the previous
    // capital and its deposits, and row 0 deposits the start. The sums therefore add up to the
    // final capital less all deposits. Steuern is 0 because the page's plan knows no tax.
    a.kennzahlen.zinsen = ende - plan.summeEinzahlungen;
    a.kennzahlen.steuern = 0;
    a.kennzahlen.endkapital = ende;
}

// The account the withdrawal draws from: it starts in the month after the
// saving, in the same calendar year with what is left of its allowance.
Entnahmekonto entnahmekonto(const SparAnnahmen& w, const Sparkonto& gespart)
{
    Entnahmekonto konto;
    // An Entnahmekapital input replaces the saved final capital. The fallback argument is
    // evaluated either way, so gespart.jahre must have a row; bankkonto calls entnahme only for an
    // account without meldung.
    konto.kapital = w.entnahmekapital.value_or(gespart.jahre.back().kapital);
    konto.zins = w.entnahmezins;
    konto.dynamik = w.entnahmeDynamik;
    konto.beginn = gespart.naechsterMonat;
    // steuerDanach carries the calendar year's used allowance over, so withdrawals in the same
    // year share it.
    konto.steuer = gespart.steuerDanach;
    // A plan that ends with a December (or without a calendar) leaves the next
    // year a full allowance.
    if (!konto.beginn || konto.beginn->monat == 1)
        konto.steuer.neuesJahr();
    return konto;
}

// The chart's withdrawal years go on from the savings plan's last one.
void entnahmeJahre(SparAuswertung& a, const Entnahmeplan& plan, bool kalender)
{
    // Without a calendar, the withdrawal's years 1, 2, … follow the savings plan's last year:
    // after year 10 they become 11, 12. With a calendar, j.jahr is already a calendar year and is
    // used as it is. The std::stoi reads back a number this file wrote with std::to_string.
    const int letztes = a.jahre.empty() ? 0 : std::stoi(a.jahre.back());
    for (const Entnahmejahr& j : plan.jahre) {
        a.entnahmeJahre.push_back(std::to_string(kalender ? j.jahr : letztes + j.jahr));
        a.entnahmeKapital.push_back(j.kapital);
    }
}

void entnahme(SparAuswertung& a, const SparAnnahmen& w, const Sparkonto& gespart)
{
    a.mitEntnahme = true;
    const Entnahmekonto konto = entnahmekonto(w, gespart);
    // With no capital, neither withdrawal plan is computed; only entnahmeMeldung is set and
    // entnahmeErgebnis stays empty.
    if (konto.kapital <= 0) {
        a.entnahmeMeldung = "Es ist kein Kapital f\u00FCr eine Entnahme da.";
        return;
    }
    std::string ergebnis;
    if (w.entnahmedauer) {
        const Entnahmeplan plan = entnahmeFuerDauer(konto, *w.entnahmedauer);
        // Only a message with no possible withdrawal is reported alone. A message with a nonzero
        // amount still reports the amount, then without the last-withdrawal clause.
        if (!plan.meldung.empty() && plan.entnahme == 0) {
            ergebnis = plan.meldung;
        } else {
            a.kennzahlen.entnahmeMoeglich = plan.entnahme;
            ergebnis =
                "F\u00FCr " + std::to_string(*w.entnahmedauer) +
                (*w.entnahmedauer == 1 ? " Jahr" : " Jahre") + " reicht das Kapital f\u00FCr " +
                euroText(plan.entnahme) + " im Monat" +
                (plan.meldung.empty() ? " (die letzte Entnahme: " + euroText(plan.letzteEntnahme) + ")."
                                      : ".");
        }
        // The duration plan's table and chart are shown only when no monthly Entnahme is given;
        // otherwise the block below fills them from the Entnahme plan.
        if (!w.entnahme) {
            a.entnahmeMeldung = plan.meldung;
            a.entnahmeTabelle = entnahmeTabelle(plan);
            entnahmeJahre(a, plan, konto.beginn.has_value());
        }
    }
    if (w.entnahme) {
        const Entnahmeplan plan = entnimm(konto, *w.entnahme);
        std::string satz = "Eine Entnahme von " + euroText(*w.entnahme) + " im Monat reicht ";
        if (plan.unbegrenzt) {
            a.kennzahlen.entnahmeMonate = "unbegrenzt";
            satz += "unbegrenzt: die Zinsen allein zahlen sie.";
        } else if (plan.monate) {
            a.kennzahlen.entnahmeMonate = std::to_string(*plan.monate);
            satz +=
                dauerText(*plan.monate) + " (die letzte Entnahme: " + euroText(plan.letzteEntnahme) + ").";
        } else {
            // Neither unlimited nor a month count: entnahmeMonate stays unset, so its key figure
            // line has nothing after the equals sign.
            satz += "l\u00E4nger als 1000 Jahre.";
        }
        // With both inputs, the Entnahme sentence comes first, then the duration sentence.
        ergebnis = ergebnis.empty() ? satz : satz + " " + ergebnis;
        a.entnahmeMeldung = plan.meldung;
        a.entnahmeTabelle = entnahmeTabelle(plan);
        a.entnahmeJahre.clear();
        a.entnahmeKapital.clear();
        entnahmeJahre(a, plan, konto.beginn.has_value());
    }
    a.entnahmeErgebnis = ergebnis;
}

void bankkonto(SparAuswertung& a, const SparDaten& daten, const SparPlanEingaben& eingaben)
{
    a.bankkonto = true;
    a.hinweis = "Der Plan f\u00FChrt das Konto wie eine Bank: ganze Cent, die Zinsen jedes Jahres zum "
                "Jahresende gutgeschrieben und auf den Cent gerundet (halbe Cent aufw\u00E4rts).";
    const Ergebnis<SparAnnahmen> g = liesSparAnnahmen(daten, eingaben);
    // Inputs that cannot be read give their reason as meldung, and both tables are built from an
    // empty Sparkonto: base headings only, no rows, no sum.
    if (!g) {
        a.meldung = g.grund();
        a.sparTabelle = sparkontoTabelle({});
        a.jahresTabelle = sparkontoJahresTabelle({}); // headings without rows, as the savings table
        return;
    }
    // A start month means calendar years, so the hint is replaced with the calendar wording.
    if (g->sparbeginn)
        a.hinweis = "Der Plan f\u00FChrt das Konto wie eine Bank in Kalenderjahren: ganze Cent, die Zinsen "
                    "am 31. Dezember und am Ende des Plans gutgeschrieben und auf den Cent gerundet (halbe "
                    "Cent aufw\u00E4rts).";
    const Sparkonto konto = berechneSparkonto(*g);
    a.sparTabelle = sparkontoTabelle(konto);
    a.jahresTabelle = sparkontoJahresTabelle(konto);
    a.meldung = konto.meldung;
    // Returns before konto.jahre.back(); a failed account has its rows cleared.
    if (!konto.meldung.empty())
        return;
    const SparkontoJahr& ende = konto.jahre.back();
    a.summen = "Summe: Einzahlungen " + euroText(konto.summeEinzahlungen) + ", Zinsen " +
               euroText(konto.summeZinsen) + ", Steuern " + euroText(konto.summeSteuern) + ", Endkapital " +
               euroText(ende.kapital) +
               (ende.kapitalHeute ? ", heute " + euroText(*ende.kapitalHeute) : std::string()) + ".";
    for (const SparkontoJahr& j : konto.jahre) {
        a.jahre.push_back(std::to_string(j.jahr));
        a.kapital.push_back(j.kapital);
        // With Inflation, every row carries a today's value, so kapitalHeute stays as long as
        // kapital. Without it, kapitalHeute stays empty.
        if (j.kapitalHeute)
            a.kapitalHeute.push_back(*j.kapitalHeute);
    }
    a.kennzahlen.einzahlungen = konto.summeEinzahlungen;
    a.kennzahlen.zinsen = konto.summeZinsen;
    a.kennzahlen.steuern = konto.summeSteuern;
    a.kennzahlen.endkapital = ende.kapital;
    a.kennzahlen.endkapitalHeute = ende.kapitalHeute;
    // Without the Abgeltungsteuer the three parts stay unset, and their key figure lines print
    // "Name=" only.
    if (konto.abgeltung) {
        a.kennzahlen.kapitalertragsteuer = konto.summeTeile.kapitalertragsteuer;
        a.kennzahlen.solidaritaetszuschlag = konto.summeTeile.solidaritaetszuschlag;
        a.kennzahlen.kirchensteuer = konto.summeTeile.kirchensteuer;
    }
    if (g->mitEntnahme())
        entnahme(a, *g, konto);
}

} // namespace

SparAuswertung werteSparplanAus(const SparDaten& daten, const SparWerte& werte,
                                const SparPlanEingaben& eingaben)
{
    SparAuswertung a;
    // Any non-empty input switches to the bank model, even one that later fails to be read;
    // meldung then gives the reason.
    if (eingaben.irgendeineGesetzt())
        bankkonto(a, daten, eingaben);
    else
        seitenplan(a, werte);
    return a;
}

} // namespace pv
