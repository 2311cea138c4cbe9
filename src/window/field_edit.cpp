#include "field_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>

#include "key_character.h"

namespace pv {

FieldEdit::FieldEdit(THauptFenster& form, Edit& edit, QWidget* parent)
    : QLineEdit(parent), form_(form), edit_(edit), limit_(edit.maxLength())
{
    setObjectName(QString::fromUtf8(edit.name().data(), static_cast<qsizetype>(edit.name().size())));
    // QLineEdit's own limit would also cut the program's writes (a result may
    // be longer than what the user may type), so the limit is kept here.
    setMaxLength(32767);
    setReadOnly(edit.readOnly());
    // Dropped text would bypass the limit; the form's edits take none.
    setAcceptDrops(false);
    // Every character must pass the key-press handler: no input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QLineEdit::setText(QString::fromStdU16String(edit.text()));
    edit.spiegel = [this](const std::u16string& text) { mirror(text); };
    setCursorPosition(0);
    // Handlers are attached after the default text: building runs none.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.FormActivate(); // the reset always comes first, even before an early event
        form_.textGeaendert(edit_, text.toStdU16String());
    });
}

void FieldEdit::mirror(const std::u16string& text)
{
    // setText never emits textEdited, so the write does not come back as a
    // user's change.
    QLineEdit::setText(QString::fromStdU16String(text));
}

void FieldEdit::keyPressEvent(QKeyEvent* event)
{
    const std::u16string typed = typedCharacters(*event);
    if (typed.empty()) {
        passOn(event);
        return;
    }

    form_.FormActivate();
    QString accepted;
    bool changed = false;
    for (char16_t c : typed) {
        char16_t key = c;
        form_.taste(edit_, key); // may change the key, or discard it as character 0
        if (key != c)
            changed = true;
        if (key != 0)
            accepted += QChar(key);
    }

    if (accepted.isEmpty()) {
        event->accept();
        return;
    }
    if (!changed) {
        const char16_t c = typed.front();
        if (typed.size() == 1 && (c < 0x20 || c == 0x7f)) {
            // Backspace, Enter, Ctrl+letters: the edit does with them what it does.
            passOn(event);
            return;
        }
    }
    // A printable key, as typed or as the handler changed it (',' becomes '.').
    QString printable;
    for (QChar c : accepted) {
        if (c.unicode() == 8 && !isReadOnly())
            backspace();
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            printable += c;
    }
    if (!printable.isEmpty())
        typeText(printable);
    event->accept();
}

void FieldEdit::passOn(QKeyEvent* event)
{
    // A paste shortcut goes through our own paste, which keeps the limit.
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::typeText(const QString& typed)
{
    if (isReadOnly())
        return;
    if (limit_ > 0 && text().size() - selectedText().size() + typed.size() > limit_)
        return; // as a limited edit does: the key is refused, nothing changes
    insert(typed);
}

void FieldEdit::pasteFromClipboard(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QString clip = QGuiApplication::clipboard()->text(mode);
    // A single-line edit takes the first line only.
    const qsizetype lineEnd = clip.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd >= 0)
        clip.truncate(lineEnd);
    if (clip.isEmpty() && !hasSelectedText())
        return;
    if (limit_ > 0) {
        const qsizetype room = qMax<qsizetype>(0, limit_ - (text().size() - selectedText().size()));
        if (clip.size() > room) {
            clip.truncate(room);
            if (!clip.isEmpty() && clip.back().isHighSurrogate())
                clip.chop(1); // never half a character
        }
    }
    insert(clip); // one change, reported through textEdited
}

QAction* FieldEdit::pasteAction(const QMenu& menu)
{
    // Known by its text, in whatever language Qt speaks: the entries have no names.
    for (QAction* action : menu.actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
            return action;
    return nullptr;
}

QMenu* FieldEdit::createEditMenu()
{
    QMenu* menu = createStandardContextMenu();
    if (QAction* paste = pasteAction(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteFromClipboard(); });
    }
    return menu;
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FieldEdit::mousePressEvent(QMouseEvent* event)
{
    // A double click's second press arrives as a double-click event and does
    // not count as a click.
    pressed_ = event->button() == Qt::LeftButton;
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept(); // pasted on release, below
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The X11 selection paste, held to the same limit as any paste.
        if (!isReadOnly()) {
            deselect();
            setCursorPosition(cursorPositionAt(event->position().toPoint()));
            pasteFromClipboard(QClipboard::Selection);
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        form_.FormActivate();
        form_.klick(edit_);
    }
}

} // namespace pv
