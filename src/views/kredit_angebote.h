#pragma once
// The loan offers beside the plan: storing the page's loan as an offer, the
// comparison of the stored offers as the window shows it (a table with the
// best value of each row marked, a chart of every offer's balance) and as
// its CSV file, and the rate from a quoted instalment as "Übernehmen"
// types it into the form.

#include <string>
#include <string_view>
#include <vector>

#include "angebote.h"
#include "ergebnis.h"
#include "tabelle.h"

namespace pv {

class KreditBlatt;

// Stores the page's loan and the plan window's inputs under the next free
// letter and gives that letter, or says in German why not (a fifth offer,
// or one equal to a stored offer).
// `formular`: the whole form's stand (THauptFenster::stand), of which the
// offer keeps page "Kredit" to be loaded back.
Ergebnis<char> alsAngebotMerken(Angebote& angebote, const KreditBlatt& seite,
                                const KreditPlanEingaben& eingaben, const FormularStand& formular = {});

// Whether an edit, or a model value, of that name is page "Kredit"'s.
bool istKreditFeld(std::string_view name);
bool istKreditWert(std::string_view name);

// Page "Kredit" alone out of a stand of the whole form: its edits and its
// model values, nothing of the other pages.
FormularStand kreditStand(const FormularStand& ganz);

// What loading an offer back gives the form (THauptFenster::stelleHer):
// page "Kredit" as the offer holds it; the other pages keep what they
// hold, and a fault they show stays theirs.
FormularStand ladeStand(const FormularStand& angebot, const FormularStand& jetzt);

// What the plan window says once an offer is stored: "Angebot A gemerkt".
std::string angebotGemerkt(char buchstabe);

// Why an offer without the page's stand (from a file written by hand)
// cannot be loaded back, though it can be compared.
std::string angebotNichtLadbar(const Angebot& angebot);

// How the comparison window's list names an offer: "A", or "A – Hausbank".
std::string angebotsAuswahl(const Angebot& angebot);

struct VergleichsLinie {
    std::string name;          // "Angebot A"
    std::vector<double> werte; // the balance at each year's end, Euro; from year 0
};

struct VergleichAnsicht {
    std::string titel = "Vergleich der Angebote";
    std::string meldung;                   // why there is no comparison
    std::string kopf;                      // the common period in words
    std::vector<char> angebote;            // the stored offers' letters, one column each
    std::vector<std::string> auswahl;      // per offer, its entry in the window's list (angebotsAuswahl)
    std::vector<std::string> spalten;      // the window's column heads: "Angebot", "A", or "A\nHausbank"
    Tabelle tabelle;                       // as shown: first column the row's label, then the offers,
                                           // then each other offer's difference to the cheapest
    std::vector<std::vector<bool>> bester; // per row, per offer: the marked best value
    Tabelle csv;                           // what the CSV file holds: the offers' figures alone
    std::string urteil;                    // the verdict in one sentence (vergleichsUrteil)
    std::string hinweise;                  // offers whose plan has a message
    std::vector<std::string> jahre;        // the chart's categories: 0, 1, ...
    std::vector<VergleichsLinie> linien;
    double hoechstwert = 1; // the chart's round axis maximum
};

VergleichAnsicht vergleichAnsicht(const Angebote& angebote, std::u16string_view vergleichszeitraum);

// The CSV file: ";", decimal comma, header "Angebot;A;B;...", nothing marked.
// No file without a comparison: without offers, or with a period that is no
// whole number of years from 1 to 100, the reason instead.
Ergebnis<std::string> vergleichCsv(const VergleichAnsicht& v);

// The comparison on paper, a page of its own after the plan: the period,
// the table with each row's best value in bold, the offers' notes. Empty
// when no offer is stored.
std::string vergleichHtml(const VergleichAnsicht& v);

// What "Übernehmen" types into K_Zins and K_Tilgung: the rate behind the
// quoted instalment with as many of its three decimals as the field holds
// (halves up), and the initial repayment computed for the rate written,
// so that the page's instalment comes as close to the quoted one as two
// decimals of each field allow. A message instead when there is no rate or
// it does not fit at all. For a loan quoted by its term alone, K_Zins keeps
// its text and K_Tilgung gets the repayment of the term's instalment.
struct Uebernahme {
    std::string zins, tilgung;
};
Ergebnis<Uebernahme> zinsUebernahme(const KreditBlatt& seite, const KreditPlanEingaben& eingaben);

} // namespace pv
