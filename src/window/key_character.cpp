#include "key_character.h"

#include <QKeyEvent>

namespace pv {

std::u16string typedCharacters(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool meta = mods & Qt::MetaModifier;
    const int key = event.key();

    switch (key) {
    case Qt::Key_Backspace:
        return alt || meta ? u"" : (ctrl ? u"\x7f" : u"\b");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return alt || meta ? u"" : (ctrl ? u"\n" : u"\r");
    case Qt::Key_Escape:
        return u"\x1b";
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return u""; // focus moves, or the edit deletes: no character
    default:
        break;
    }

    const QString text = event.text();
    // Ctrl together with Alt is AltGr on some systems: it types what it shows.
    if (ctrl && !alt && !meta) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return std::u16string(1, static_cast<char16_t>(key - Qt::Key_A + 1));
        return u"";
    }
    if ((alt && !ctrl) || meta)
        return u"";
    if (text.isEmpty())
        return u"";
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return u""; // a control code without its key (Delete on some systems)
    return text.toStdU16String();
}

} // namespace pv
