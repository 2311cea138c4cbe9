#include "player.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QTabBar>
#include <QTest>

#include "fenster_texte.h"
#include "field_edit.h"
#include "page_tabs.h"
#include "plan_fenster.h"
#include "quote.h"
#include "schreibe_datei.h"

namespace pv::replay {

void Player::play(const Action& a)
{
    switch (a.kind) {
    case Kind::Type:
    case Kind::Clear:
    case Kind::Set:
    case Kind::Paste:
    case Kind::Enter:
    case Kind::Backspace:
    case Kind::Click:
        playOnField(fieldShown(a.field), a);
        break;
    case Kind::Plan:
    case Kind::Export:
    case Kind::ExportEntnahme:
    case Kind::Kennzahlen:
    case Kind::ExportJahre:
    case Kind::Angebot:
    case Kind::AngebotEntfernen:
    case Kind::AngebotLaden:
    case Kind::Vergleich:
    case Kind::VergleichUrteil:
    case Kind::Pdf:
        playInPlanWindow(a);
        break;
    case Kind::Page:
        clickTab(window_.pageIndex(a.field));
        break;
    case Kind::Show:
        show(a.fields);
        break;
    case Kind::Model:
        model();
        break;
    case Kind::Shot:
        written(a, schreibeDatei(a.text, shot()));
        break;
    case Kind::Speichern:
        // As Ctrl+S: a calculation not saved is said as the window says it,
        // and the exit code says it too.
        if (const Ergebnis<void> s = window_.speichern(a.text); !s) {
            print("MESSAGE " + s.grund());
            allWritten_ = false;
        }
        break;
    case Kind::Oeffnen:
        if (const Ergebnis<void> o = window_.oeffnen(a.text); !o)
            print("MESSAGE " + o.grund());
        break;
    case Kind::Date:
    case Kind::PasteUnchecked:
        break; // read before the window opens; no scenario word
    }
    QCoreApplication::processEvents();
}

void Player::playOnField(FieldEdit& e, const Action& a)
{
    switch (a.kind) {
    case Kind::Type:
        caretToEnd(e);
        type(e, a.text);
        break;
    case Kind::Clear:
        clear(e);
        break;
    case Kind::Set:
        clear(e);
        caretToEnd(e);
        type(e, a.text);
        break;
    case Kind::Paste:
        paste(e, a.text);
        break;
    case Kind::Enter:
        caretToEnd(e);
        press(e, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        break;
    case Kind::Backspace:
        caretToEnd(e);
        press(e, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        break;
    case Kind::Click:
        QTest::mouseClick(&e, Qt::LeftButton, Qt::NoModifier, e.rect().center());
        break;
    default:
        break; // not an action on a field
    }
}

void Player::playInPlanWindow(const Action& a)
{
    PlanFenster& plan = window_.planFenster();
    const QString text = QString::fromUtf8(a.text.data(), qsizetype(a.text.size()));
    QString error;
    switch (a.kind) {
    case Kind::Plan:
        plan.eingabe(a.field)->setText(text);
        break;
    case Kind::Export:
        written(a, schreibeDatei(a.text, plan.csv()));
        break;
    case Kind::ExportEntnahme:
        if (!plan.exportiereNeben(text, &error))
            written(a, error.toStdString());
        break;
    case Kind::Kennzahlen:
        plan.aktualisieren();
        for (const auto& [name, value] : plan.ansicht().kennzahlen)
            print(name + "=" + value);
        break;
    case Kind::ExportJahre:
        written(a, schreibeDatei(a.text, plan.jahreCsv()));
        break;
    case Kind::Angebot:
        if (const Ergebnis<char> m = plan.angebotMerken(); !m)
            print("MESSAGE " + m.grund());
        break;
    case Kind::AngebotEntfernen:
        if (const std::string m = plan.angebotEntfernen(a.text); !m.empty())
            print("MESSAGE " + m);
        break;
    case Kind::AngebotLaden:
        if (const std::string m = plan.angebotLaden(a.text); !m.empty())
            print("MESSAGE " + m);
        break;
    case Kind::Vergleich:
        if (!plan.exportiereVergleich(text, &error))
            written(a, error.toStdString());
        break;
    case Kind::VergleichUrteil:
        print("URTEIL " + plan.vergleich().urteil);
        break;
    case Kind::Pdf:
        if (!plan.druckeNachPdf(text, heute_(), &error))
            notWritten(a, error);
        break;
    default:
        break; // not an action of the plan window
    }
}

FieldEdit& Player::fieldShown(const std::string& name)
{
    FieldEdit* e = window_.field(name); // the scenario's names were checked against the same tables
    const int page = window_.pageIndexOf(e);
    if (page != window_.formular()->currentIndex())
        clickTab(page);
    return *e;
}

void Player::clickTab(int index)
{
    QTabBar* bar = window_.formular()->bar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
}

void Player::caretToEnd(FieldEdit& e)
{
    // Focusing the field this way is no click: no click handler runs.
    e.setFocus(Qt::TabFocusReason);
    e.deselect();
    e.end(false);
}

void Player::press(FieldEdit& e, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // Sent to the edit as the window system delivers a key to the focused
    // widget; an ignored key goes on to the edit's parents.
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&e, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&e, &up);
}

void Player::typeCharacter(FieldEdit& e, char32_t c)
{
    // Control characters are the keys that type them.
    if (c == 8)
        return press(e, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    if (c == 9)
        return press(e, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    if (c == 13)
        return press(e, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    if (c == 27)
        return press(e, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    if (c >= 1 && c <= 26)
        return press(e, Qt::Key(Qt::Key_A + int(c) - 1), Qt::ControlModifier, QString(QChar(char16_t(c))));
    if (c == 0x7f)
        return press(e, Qt::Key_Backspace, Qt::ControlModifier, QStringLiteral("\x7f"));

    const QString text = QString::fromUcs4(&c, 1);
    Qt::Key key = Qt::Key_unknown;
    if (c >= 0x20 && c <= 0xff)
        key = Qt::Key(QChar(char16_t(c)).toUpper().unicode()); // Qt's key codes for Latin-1
    press(e, key, Qt::NoModifier, text);
}

void Player::type(FieldEdit& e, const std::string& utf8)
{
    for (char32_t c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4())
        typeCharacter(e, c);
}

void Player::clear(FieldEdit& e)
{
    e.setFocus(Qt::TabFocusReason);
    e.selectAll();
    press(e, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
}

void Player::paste(FieldEdit& e, const std::string& utf8)
{
    e.setFocus(Qt::TabFocusReason);
    e.selectAll();
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    std::unique_ptr<QMenu> menu(e.createEditMenu());
    if (QAction* action = FieldEdit::pasteAction(*menu); action && action->isEnabled()) {
        action->trigger();
        return;
    }
    // The menu offers no paste for an empty clipboard; Shift+Insert still
    // pastes it, replacing the selection.
    press(e, Qt::Key_Insert, Qt::ShiftModifier, QString());
}

void Player::print(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
}

void Player::show(const std::vector<std::string>& names)
{
    std::vector<std::string> all;
    if (names.empty())
        for (const Edit* e : window_.form().felder())
            all.emplace_back(e->name());
    for (const std::string& name : names.empty() ? all : names) {
        // What the user sees is the widget's text; the form's own copy only
        // for an edit the window has no widget for. Both through utf8(), so
        // half a surrogate pair prints as U+FFFD like everywhere else.
        const FieldEdit* widget = window_.field(name);
        const Edit* edit = window_.form().feld(name);
        print(name + "=" +
              (widget ? utf8(widget->text().toStdU16String())
               : edit ? utf8(edit->text())
                      : std::string()));
    }
}

std::string Player::shot()
{
    // The window's own pixels at the ratio it is shown at: a 2x picture under
    // QT_SCALE_FACTOR=2.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    window_.grab().save(&buffer, "PNG");
    return png.toStdString();
}

void Player::written(const Action& a, const std::optional<std::string>& reason)
{
    // A file asked for and not written is no success: said at once, the
    // scenario plays on, and the exit code is 1.
    if (!reason)
        return;
    const std::string line = "line " + std::to_string(a.line) + ": " + inAnfuehrung(a.text) +
                             " lässt sich nicht schreiben: " + *reason + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    allWritten_ = false;
}

void Player::notWritten(const Action& a, const QString& reason)
{
    print("MESSAGE " + fenstertext::nichtGeschrieben(a.text, reason.toStdString()));
    allWritten_ = false;
}

void Player::model()
{
    for (const auto& [name, value] : window_.form().modell())
        print(name + "=" + value);
}

} // namespace pv::replay
