#pragma once
// Everything the plan window shows, as plain values: its title, the heading
// in words, the tables with their marked row, the totals, the note or the
// message why there is no plan, the chart and which buttons make sense. The
// window, the printout, the CSV export and the player all read this one
// value; none of them computes or words anything of its own.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blatt.h"
#include "diagramm.h"
#include "ergebnis.h"
#include "plan_eingaben.h"
#include "tabelle.h"

namespace pv {

class THauptFenster;

struct PlanTabelle {
    Tabelle tabelle;
    int markiert = -1; // the row to stand out (the loan's "Nach Laufzeit" month), or -1
    // The loan's last month at the fixed rate, marked too, and what its
    // mark says (the remaining debt then); -1 without a fixed period.
    int zinsbindungsEnde = -1;
    std::string zinsbindungsText;
};

// A further plan computed from the main one and shown beside it (the
// savings plan's withdrawal plan): its heading, its result in a sentence or
// why there is none, its table, and how its own export is offered.
struct NebenPlan {
    std::string titel;    // "Entnahmeplan"
    std::string ergebnis; // the result in words; empty when none
    std::string meldung;  // why there is no table; empty when there is one
    PlanTabelle tabelle;
    std::string exportKnopf; // the button's text, "&" before the mnemonic
    std::string dateiname;   // the name the export suggests
};

struct PlanAktionen {
    bool exportieren = false, drucken = false; // a plan with rows to write
    bool nebenExportieren = false;             // a further plan with rows to write
    bool jahreExportieren = false;             // a yearly overview with rows
    bool angebote = false;                     // offers can be stored and compared (the loan's)
    bool uebernehmen = false;                  // a rate from an instalment to write into the form
};

struct PlanAnsicht {
    Blatt blatt = Blatt::Kredit;
    std::string titel;                // "Tilgungsplan", "Sparplan", "Zahlungsplan"
    std::string fensterTitel;         // "Tilgungsplan – Pennaventa 2.0"
    std::string kopf;                 // the page's inputs in words
    std::string eingaben;             // the plan window's own inputs in words; empty when none is set
    std::string sondertilgungsJahre;  // beside "bis Jahr": the calendar years taken (sondertilgung_jahre.h)
    std::string meldung;              // why there is no plan; empty when there is one
    PlanTabelle haupt;                // the months (loan), the years (savings), the payments (bond)
    std::optional<PlanTabelle> jahre; // the loan's yearly overview
    std::optional<NebenPlan> neben;   // the savings plan's withdrawal plan
    // What "Jahresübersicht exportieren…" writes: the loan's years, the
    // savings plan's years with their months in a column of their own (no
    // text in a number column), the bond's payments (one a year).
    Tabelle jahresUebersicht;
    std::string summen;  // the totals in words
    std::string hinweis; // how the plan relates to the page
    Diagramm diagramm;
    // The key figures as the player's `kennzahlen` prints them, in their
    // order: "Name" and its value ("" when undefined). Empty: the plan has none.
    std::vector<std::pair<std::string, std::string>> kennzahlen;
    // The same for the window: a line "Label: value unit" each, labels in
    // words, a message where a figure has none. Empty: shown from the pairs.
    std::string kennzahlenInWorten;
    // What the key figures assume (the loan's effective rates), for their
    // tooltip; empty: none.
    std::string kennzahlenTipp;
    PlanAktionen moeglich;
};

// "Tilgungsplan" for page "Kredit" and so on; "Info" has no plan of its own.
std::string planTitel(Blatt rechenblatt);

// The plan of a calculator page (not "Info") as the form stands.
PlanAnsicht planAnsicht(const THauptFenster& form, Blatt rechenblatt, const PlanEingaben& eingaben);

// The CSV file the export writes: the main table.
std::string planCsv(const PlanAnsicht& ansicht);
// The CSV file the further plan's export writes, or why there is none (a
// German sentence without its full stop, to stand in a longer message).
Ergebnis<std::string> nebenCsv(const PlanAnsicht& ansicht);
// The CSV file of the yearly overview, with the same separator and comma.
std::string jahresCsv(const PlanAnsicht& ansicht);

} // namespace pv
