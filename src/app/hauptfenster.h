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
#include "formular_stand.h"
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

    // Typing as a user at the keyboard types into a single-line edit (the
    // scenario driver's keys and "Übernehmen" in the plan window): the key
    // through the key-press handler; an accepted one inserted at the caret
    // (-1: at the end) or over the whole text when it is all selected,
    // within MaxLength; Backspace deletes before the caret or the selection;
    // the change handler on every change. The window's widget shows the new
    // text before the handler runs, as it does when the user types there.
    // Returns the key as the handler left it (hauptfenster_tippen.cpp).
    char16_t tippe(Edit& feld, char16_t key, int caret = -1, bool allesMarkiert = false);
    // The whole text selected and taken away with Backspace, then `text`
    // typed key by key.
    void tippeErsetzend(Edit& feld, std::u16string_view text);

    // Told after every event the form handled (a key, a change, a click, a
    // page change, the start-up reset): any value may have changed. The plan
    // window follows the form this way. Observers stay for the form's life.
    void beobachte(std::function<void()> beobachter);

    // Every calculator edit, by name, and all of them in the replay order
    // (pages in order, each page's edits in tab order), also with their rows.
    Edit* feld(std::string_view name);
    const std::vector<Edit*>& felder() const { return felder_; }
    const std::vector<Feld>& feldzeilen() const { return zeilen_; }

    // Every model value as "Name" and its printed form, in the order of the
    // reset table, then Fehlercode and Eingabetext.
    std::vector<std::pair<std::string, std::string>> modell() const;

    // The form as it stands: every edit's text, every model value, the
    // field in fault. Fehlercode and Eingabetext are not part of it: the
    // next key or parse sets them afresh.
    FormularStand stand() const;
    // Brings back a form taken with stand(): every text (shown by the
    // window, no handler runs), every value, the field in fault; then tells
    // the observers once. Names it does not know are skipped, those it
    // lacks keep what they hold; the calculation file checks them first
    // (rechnung_lesen.h). Runs the start-up reset first if it has not run,
    // so that a later activation cannot undo what was brought back.
    void stelleHer(const FormularStand& stand);
    // What a whole stand holds, known before any form exists: the edits'
    // names in the order of felder(), and the model values' names in the
    // order of modell(), each with whether it is a Real6 (else a whole number).
    static const std::vector<std::string_view>& feldnamen();
    struct Modellname {
        std::string_view name;
        bool real6;
    };
    static const std::vector<Modellname>& modellnamen();

private:
    void melden();

    Uhr heute_;
    std::vector<std::function<void()>> beobachter_;
    bool aktiviert_ = false;
    std::vector<Feld> zeilen_;
    std::vector<Edit*> felder_;
    const Edit* feldMitFehler_ = nullptr;
};

} // namespace pv
