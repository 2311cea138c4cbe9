#pragma once
// Drives the toolkit-free form the way a user at the keyboard would, for the
// toolkit-free player, the core's tests, the monkey and the form's fuzzer: keys through the key-press
// handler, the accepted key applied as a single-line edit applies it (at the
// caret or over the selection, within MaxLength), the change handler on every
// change; faults recorded instead of shown.

#include <string>
#include <vector>

#include "action.h"
#include "aufzeichnung.h"
#include "edit.h"
#include "hauptfenster.h"
#include "keys.h"

namespace pv {

class FormDriver {
public:
    explicit FormDriver(Datum heute = {2002, 5, 5});

    THauptFenster& form() { return form_; }
    Aufzeichnung& aufzeichnung() { return aufzeichnung_; }
    // The messages reported since the last call, then forgotten.
    std::vector<std::string> meldungen();

    Edit& feld(const std::string& name);
    std::string text(const std::string& name);

    // Each character as one key with the caret at the end, nothing selected.
    void tippe(const std::string& name, const std::string& utf8);
    // Whole text selected, then Backspace (through the key handler).
    void leere(const std::string& name);
    void setze(const std::string& name, const std::string& utf8)
    {
        leere(name);
        tippe(name, utf8);
    }
    // Whole text selected, then pasted: no key filter, cut to MaxLength.
    void einfuegen(const std::string& name, const std::string& utf8);
    // The window's paste: checked, tidied up or refused (the scenario runner's).
    void einfuegenWieFenster(const std::string& name, const std::string& utf8);
    void enter(const std::string& name);
    void klicke(const std::string& name);
    // An action on a field (Type, Clear, Set, Paste, PasteUnchecked, Enter,
    // Backspace, Click), as the toolkit-free player plays it; the page it
    // shows is the caller's (seitenwechsel).
    void spiele(const replay::Action& aktion);
    void seitenwechsel() { form_.FormularChange(); }

    // The single-line edit itself. A key through the key-press handler; an
    // accepted one is inserted at the caret (-1: at the end) or replaces the
    // whole text when it is all selected, within MaxLength; Backspace deletes
    // before the caret or the selection. Returns the key as the handler left
    // it. A paste passes no filter and is cut to fit MaxLength.
    char16_t taste(Edit& e, char16_t key, int caret = -1, bool allesMarkiert = false);
    void einfuegen(Edit& e, std::u16string text, int caret, bool allesMarkiert);

private:
    Aufzeichnung aufzeichnung_;
    THauptFenster form_;
};

} // namespace pv
