/*
 * Drives the form as a user would, for the tests: the form gets a fixed date and this driver's
 * recorder, and is activated at once. Key presses reach the form's key handler first, then its
 * text-change handler with the text the edit would now hold.
 */
#include "form_driver.h"

#include <stdexcept>

namespace pv::test {

// The form reads today's date through this lambda, so every run sees the same date.
FormDriver::FormDriver(Datum heute) : form_([heute] { return heute; }, aufzeichnung_)
{
    form_.FormActivate();
}

std::vector<std::string> FormDriver::meldungen()
{
    // Clearing after the move empties the recorder, so the next call returns only newer messages.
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

void FormDriver::taste(Edit& e, char16_t key, bool allesMarkiert)
{
    form_.taste(e, key);
    if (key == TasteVerworfen || key == TasteEnter)
        return;
    // With the whole text selected, the key replaces it, so the new text starts empty.
    std::u16string t = allesMarkiert ? std::u16string() : e.text();
    if (key == TasteRueck) {
        if (!allesMarkiert && !t.empty())
            t.pop_back();
    } else {
        if (e.readOnly())
            return;
        // A maxLength of 0 means no limit; at the limit the key is dropped, so twelve digits in a
        // field of length 10 leave ten.
        if (e.maxLength() > 0 && t.size() >= static_cast<std::size_t>(e.maxLength()))
            return;
        t += key;
    }
    if (e.readOnly() || t == e.text())
        return;
    form_.textGeaendert(e, t);
}

void FormDriver::tippe(const std::string& name, const std::string& s)
{
    Edit& e = feld(name);
    for (char16_t c : utf16(s))
        taste(e, c, false);
}

void FormDriver::leere(const std::string& name)
{
    Edit& e = feld(name);
    taste(e, TasteRueck, true);
}

void FormDriver::einfuegen(const std::string& name, const std::string& s)
{
    Edit& e = feld(name);
    if (e.readOnly())
        return;
    std::u16string t = utf16(s);
    // Pasting skips the key handler, so only the length limit applies.
    if (e.maxLength() > 0 && t.size() > static_cast<std::size_t>(e.maxLength()))
        t.resize(static_cast<std::size_t>(e.maxLength()));
    if (t != e.text())
        form_.textGeaendert(e, t);
}

void FormDriver::enter(const std::string& name)
{
    taste(feld(name), TasteEnter, false);
}

void FormDriver::klicke(const std::string& name)
{
    form_.klick(feld(name));
}

} // namespace pv::test
