#pragma once
// Everything the savings plan window shows, computed at once from the page
// and the window's inputs: the savings table (the page's own plan while no
// input is set, the bank account as soon as one is), the withdrawal plan,
// the key figures and the sentences around them. The window, the printout,
// the exports and the player read this one value.

#include <cstdint>
#include <string>
#include <vector>

#include "spar_eingaben.h"
#include "spar_formeln.h"
#include "spar_kennzahlen.h"
#include "tabelle.h"

namespace pv {

struct SparAuswertung {
    bool bankkonto = false; // which of the two models the savings table follows
    std::string hinweis;    // says which, in words
    std::string meldung;    // why there is no savings plan (or why an input cannot be used)
    Tabelle sparTabelle;    // the savings export writes this one
    Tabelle jahresTabelle;  // and the yearly overview's this one: the same rows, Monate apart
    std::string summen;     // "Summe: Einzahlungen …, Zinsen …, Endkapital …."

    // The chart: one value per row of the savings table; kapitalHeute only with Inflation.
    std::vector<std::string> jahre;
    std::vector<std::int64_t> kapital, kapitalHeute;

    bool mitEntnahme = false; // Entnahme or Entnahmedauer set
    std::string entnahmeMeldung;
    std::string entnahmeErgebnis; // how long it lasts, or the possible withdrawal, in words
    Tabelle entnahmeTabelle;      // export-entnahme writes this one
    // The chart's withdrawal phase: the years go on from the savings plan's.
    std::vector<std::string> entnahmeJahre;
    std::vector<std::int64_t> entnahmeKapital;

    SparKennzahlen kennzahlen;
};

SparAuswertung werteSparplanAus(const SparDaten& daten, const SparWerte& werte,
                                const SparPlanEingaben& eingaben);

} // namespace pv
