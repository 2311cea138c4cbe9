#pragma once
// The window's whole logic, without any toolkit: the three calculator pages,
// the Info page, the start-up reset and the event dispatch with its fault
// boundary. The Qt window (src/window) draws it and delivers the user's events here.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "edit.h"
#include "feld_kontext.h"
#include "feldzeile.h"
#include "kredit_blatt.h"
#include "rente_blatt.h"
#include "spar_blatt.h"

namespace pv {

struct Datum {
    int jahr;  // four digits
    int monat; // 1..12
    int tag;   // 1..31
};
using Uhr = std::function<Datum()>;

class THauptFenster {
public:
    THauptFenster(Uhr heute, FaultReporter& reporter);

    // Window settings and the four pages in page order.
    static constexpr std::string_view Caption = "Pennaventa 2.0";
    static const std::vector<const Seite*>& seiten();
    static const Seite& infoSeite();

    FeldKontext kontext;
    KreditBlatt Kredit;
    RatenBlatt Sparen;
    WertPapierBlatt Rente;

    // The window's OnActivate: runs SetzeStartwerte at the first activation only.
    void FormActivate();
    void SetzeStartwerte();

    // Event dispatch from the window; each reports a fault that escapes the
    // handler and ends only that handler.
    void taste(Edit& feld, char16_t& key);
    void textGeaendert(Edit& feld, std::u16string_view neu);
    void klick(Edit& feld);
    void FormularChange(); // after every page change by the user

    // The field whose last event ended in a fault, until an event of any
    // field runs without one: its page shows results of before the fault.
    // None while no fault is shown.
    const Edit* feldMitFehler() const { return feldMitFehler_; }

    // Every calculator edit, by name, and all of them in the replay order
    // (pages in order, each page's edits in tab order), also with their rows.
    Edit* feld(std::string_view name);
    const std::vector<Edit*>& felder() const { return felder_; }
    const std::vector<Feld>& feldzeilen() const { return zeilen_; }

    // Every model value as "Name" and its printed form, in the order of the
    // reset table, then Fehlercode and Eingabetext.
    std::vector<std::pair<std::string, std::string>> modell() const;

private:
    Uhr heute_;
    bool aktiviert_ = false;
    std::vector<Feld> zeilen_;
    std::vector<Edit*> felder_;
    const Edit* feldMitFehler_ = nullptr;
};

} // namespace pv
