/*
 * Plays user input on a toolkit-free THauptFenster built with a fixed date and a recording fault
 * reporter. Each action looks its edit up by name, then either sends single keys through the
 * form's key path (tippe) or builds the edit's next text itself and hands it to textGeaendert, as
 * a paste does. The form is activated once in the constructor, before any action. Faults gather in
 * aufzeichnung_ until meldungen() takes them.
 */
#include "form_driver.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "einfuegen.h"
#include "feldmuster.h"

namespace pv {

// The lambda keeps its own copy of heute, so the form sees the same date on every call.
// aufzeichnung_ is declared before form_ in the class, so it is already built when the form takes
// it as its reporter.
FormDriver::FormDriver(Datum heute) : form_([heute] { return heute; }, aufzeichnung_)
{
    form_.FormActivate();
}

std::vector<std::string> FormDriver::meldungen()
{
    // A moved-from vector is valid but its contents are unspecified; clear() makes sure the next
    // call starts from nothing.
    auto m = std::move(aufzeichnung_.meldungen);
    aufzeichnung_.meldungen.clear();
    return m;
}

Edit& FormDriver::feld(const std::string& name)
{
    Edit* e = form_.feld(name);
    if (!e)
        throw std::invalid_argument("no field " + name);
    return *e;
}

std::string FormDriver::text(const std::string& name)
{
    return utf8(feld(name).text());
}

char16_t FormDriver::taste(Edit& e, char16_t key, int caret, bool allesMarkiert)
{
    return form_.tippe(e, key, caret, allesMarkiert);
}

void FormDriver::einfuegen(Edit& e, std::u16string eingefuegt, int caret, bool allesMarkiert)
{
    if (e.readOnly())
        return;
    // With everything selected the paste replaces the whole text; otherwise it goes in at the
    // caret, and a negative caret or one past the end means the end.
    std::u16string t = allesMarkiert ? std::u16string() : e.text();
    const std::size_t bei =
        caret < 0 ? t.size() : std::min<std::size_t>(static_cast<std::size_t>(caret), t.size());
    if (e.maxLength() > 0) {
        const auto laenge = static_cast<std::size_t>(e.maxLength());
        // Only the room left under MaxLength is kept: with "12345" and MaxLength 8, a paste of
        // "6789" is cut to "678"; a text already at or over the limit takes nothing.
        eingefuegt.resize(std::min(eingefuegt.size(), t.size() >= laenge ? 0 : laenge - t.size()));
    }
    t.insert(bei, eingefuegt);
    // As in a real edit, a text that stays the same raises no change, so the change handler does
    // not run.
    if (t != e.text())
        form_.textGeaendert(e, t);
}

void FormDriver::tippe(const std::string& name, const std::string& s)
{
    Edit& e = feld(name);
    for (char16_t c : utf16(s))
        taste(e, c);
}

void FormDriver::leere(const std::string& name)
{
    Edit& e = feld(name);
    taste(e, TasteRueck, -1, true);
}

void FormDriver::einfuegen(const std::string& name, const std::string& s)
{
    einfuegen(feld(name), utf16(s), -1, true);
}

void FormDriver::einfuegenWieFenster(const std::string& name, const std::string& s)
{
    // As the window pastes over a whole selection: what the edit decides,
    // inserted whole, or refused (nothing changes).
    Edit& e = feld(name);
    // The edit decides whether the pasted text is refused or what it becomes; only an accepted
    // text is pasted, over the whole selection.
    const Einfuegung einfuegung = e.einfuegung(utf16(s), e.text().size());
    if (einfuegung.text)
        einfuegen(e, *einfuegung.text, -1, true);
}

void FormDriver::enter(const std::string& name)
{
    taste(feld(name), TasteEnter);
}

void FormDriver::klicke(const std::string& name)
{
    form_.klick(feld(name));
}

void FormDriver::spiele(const replay::Action& a)
{
    using replay::Kind;
    switch (a.kind) {
    case Kind::Type:
        tippe(a.field, a.text);
        break;
    case Kind::Clear:
        leere(a.field);
        break;
    case Kind::Set:
        setze(a.field, a.text);
        break;
    case Kind::Paste:
        einfuegenWieFenster(a.field, a.text);
        break;
    case Kind::PasteUnchecked:
        einfuegen(a.field, a.text);
        break;
    case Kind::Enter:
        enter(a.field);
        break;
    case Kind::Backspace:
        // Backspace is played as the character "\b" typed through the key handler, like any other
        // key.
        tippe(a.field, "\b");
        break;
    case Kind::Click:
        klicke(a.field);
        break;
    // Page, Show, Model, Date and the window's actions do not act on a field; the caller plays
    // them, and anything else reaching here throws.
    default:
        throw std::invalid_argument("no action on a field: " + std::string(replay::actionKind(a.kind).word));
    }
}

} // namespace pv
