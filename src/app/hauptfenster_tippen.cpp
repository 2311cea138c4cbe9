// The form's one typing path: what a single-line edit does with a key, for
// the scenario driver and for the plan window's "Übernehmen", so that a
// text written for the user is typed, never set behind the handlers' backs.
#include <algorithm>

#include "hauptfenster.h"
#include "keys.h"

namespace pv {

char16_t THauptFenster::tippe(Edit& e, char16_t key, int caret, bool allesMarkiert)
{
    taste(e, key);
    if (key == TasteVerworfen || key == TasteEnter || e.readOnly())
        return key;
    std::u16string t = e.text();
    std::size_t von = caret < 0 ? t.size() : std::min<std::size_t>(static_cast<std::size_t>(caret), t.size());
    std::size_t bis = von;
    if (allesMarkiert) {
        von = 0;
        bis = t.size();
    }
    if (key == TasteRueck) {
        if (von == bis && von > 0)
            --von;
        t.erase(von, bis - von);
    } else {
        t.erase(von, bis - von);
        if (e.maxLength() > 0 && t.size() >= static_cast<std::size_t>(e.maxLength()))
            return key;
        t.insert(von, 1, key);
    }
    if (t == e.text())
        return key;
    if (e.spiegel)
        e.spiegel(t); // the widget first, as when the user types into it
    textGeaendert(e, t);
    return key;
}

void THauptFenster::tippeErsetzend(Edit& e, std::u16string_view text)
{
    tippe(e, TasteRueck, -1, true);
    for (const char16_t c : text)
        tippe(e, c);
}

} // namespace pv
