#pragma once
// A single-line edit of the form, without any toolkit: its text, MaxLength,
// read-only flag and its change, key-press and click handlers.

#include <functional>
#include <string>
#include <string_view>

#include "einfuegen.h"
#include "feld_kontext.h"
#include "steuerelement.h"

namespace pv {

class Edit {
public:
    Edit(const Steuerelement& beschreibung, FeldKontext& kontext);
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

    std::string_view name() const { return beschreibung_.name; }
    const Steuerelement& beschreibung() const { return beschreibung_; }
    const std::u16string& text() const { return text_; }
    int maxLength() const { return beschreibung_.maxLength; }
    bool readOnly() const { return beschreibung_.readOnly; }

    // Which parse the page reads the text with: what a paste must be. Set
    // from the page's field rows.
    Zahlenart zahlenart = Zahlenart::Dezimal;
    // What its number stands for: which unit a paste may carry, how a lone
    // separator reads. Set from the page's field rows.
    Feldsinn sinn = Feldsinn::Zahl;

    // What pasting `zwischenablage` over `markiert` selected characters
    // does: the window, the scenario player and the tests all ask here. A
    // read-only edit takes nothing and gives no reason.
    Einfuegung einfuegung(std::u16string_view zwischenablage, std::size_t markiert) const;

    // The handlers, bound by the page (empty: the event has none).
    std::function<void()> onChange;
    std::function<void(char16_t&)> onKeyPress;
    std::function<void()> onClick;

    // The program's text write: an equal text changes nothing and runs
    // nothing; a different one is replaced (not limited by MaxLength), shown
    // by the window, and runs the change handler once before the write
    // returns. A fault in that nested handler is reported here and ends only
    // the handler; the writer goes on.
    void setText(std::u16string_view neu);
    // A text brought back as it was (a saved calculation opened, an offer
    // loaded back): replaced and shown, no handler runs, since the values
    // behind it are brought back with it.
    void stelleHer(std::u16string_view text);

    // What the user does, delivered by the window. Faults are not caught
    // here: the event dispatch reports them (THauptFenster).
    void tasteGedrueckt(char16_t& key); // runs onKeyPress
    // Typing, paste, undo: runs onChange. `neu` is only read before the
    // handler runs (the handler may write the widget it points into); the
    // text is copied into the edit's own buffer, which grows once and is
    // then reused, so a key costs no allocation however long the text.
    void vomBenutzerGeaendert(std::u16string_view neu);
    void geklickt(); // runs onClick

    // The window mirrors every program write into its widget.
    std::function<void(const std::u16string&)> spiegel;

private:
    const Steuerelement& beschreibung_;
    FeldKontext& kontext_;
    std::u16string text_;
};

// UTF-8 <-> UTF-16 for the form's texts and the messages. A text may hold
// half a surrogate pair (lengths count UTF-16 units, so a cut can split a
// character); utf8() writes it as U+FFFD, so what it returns is always valid
// UTF-8. The text itself keeps the unit.
std::u16string utf16(std::string_view utf8);
std::string utf8(std::u16string_view utf16);

} // namespace pv
