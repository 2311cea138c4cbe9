#include "field_edit.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolTip>

#include "context_menu_key.h"
#include "key_character.h"
#include "nach_vorne.h"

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
    connect(this, &QLineEdit::textChanged, this, [this] { showHiddenText(); });
    openContextMenuWithShiftF10(*this);
    setCursorPosition(0);
    // Handlers are attached after the default text: building runs none.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.FormActivate(); // the reset always comes first, even before an early event
        // The widget's own characters, not a copy: the form copies them once.
        const QStringView shown(text);
        form_.textGeaendert(edit_,
                            std::u16string_view(shown.utf16(), static_cast<std::size_t>(shown.size())));
    });
}

void FieldEdit::showHiddenText()
{
    if (!isReadOnly())
        return; // the caret shows what a typed text holds
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    // QLineEdit keeps two pixels on either side of the text.
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() -
                     margins.left() - margins.right() - 2 * 2;
    const bool hidden = fontMetrics().horizontalAdvance(text()) > room;
    setToolTip(hidden ? text() : QString());
}

void FieldEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    showHiddenText();
}

void FieldEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showHiddenText();
}

void FieldEdit::mirror(const std::u16string& text)
{
    // setText never emits textEdited, so the write does not come back as a
    // user's change.
    QLineEdit::setText(QString::fromStdU16String(text));
    // A written text is read from its first character, as in a classic edit:
    // scrolled to its end, a result too long for its box would show only its
    // last digits, a number ten or more times too small. The edit the user is
    // typing in keeps its caret at the end, where the next key goes.
    if (window()->focusWidget() != this)
        setCursorPosition(0);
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

    if (typed.size() == 1 && clipboardKey(typed.front())) {
        // The handler has seen the key (and discarded it, as every numeric
        // field does); what the combination means to the user follows.
        event->accept();
        return;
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

bool FieldEdit::clipboardKey(char16_t c)
{
    switch (c) {
    case 1: // Ctrl+A
        selectAll();
        return true;
    case 3: // Ctrl+C
        copy();
        return true;
    case 22: // Ctrl+V: the same paste as Shift+Insert and the menu
        pasteFromClipboard();
        return true;
    case 24: // Ctrl+X: a change like any other, reported through textEdited
        if (!isReadOnly() && hasSelectedText())
            cut();
        return true;
    case 26: // Ctrl+Z: as the menu's undo
        if (!isReadOnly())
            undo();
        return true;
    default:
        return false;
    }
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
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(mode);
    if (!mime || !mime->hasText())
        return; // nothing to paste: nothing changes
    const QString clip = mime->text();
    const Einfuegung pasted =
        edit_.einfuegung(clip.toStdU16String(), static_cast<std::size_t>(selectedText().size()));
    if (!pasted.text) {
        // No number the field can take whole: it keeps its text and nothing
        // is computed from a guess. The user is told why.
        QApplication::beep();
        refusePaste(QString::fromStdString(pasted.grund));
        return;
    }
    if (pasted.text->empty() && !hasSelectedText())
        return;                                      // nothing to paste: nothing changes
    insert(QString::fromStdU16String(*pasted.text)); // one change, reported through textEdited
}

void FieldEdit::refusePaste(const QString& reason)
{
    if (reason.isEmpty())
        return;
    // A beep alone does not say why the field did not change: the reason
    // is the field's tooltip for a few seconds, shown at once where the
    // platform can show a window (offscreen, a popup would only warn) ...
    if (refusals_ == 0) {
        descriptionBeforeRefusal_ = accessibleDescription();
        toolTipBeforeRefusal_ = toolTip();
    }
    setToolTip(reason);
    if (fensterStapelbar())
        QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, this, rect(), RefusalShownMs);
    // ... and a screen reader finds it as the field's description meanwhile
    // (the change is announced to it).
    setAccessibleDescription(reason);
    const int refusal = ++refusals_;
    QTimer::singleShot(RefusalShownMs, this, [this, refusal] {
        if (refusal != refusals_)
            return; // a later refusal is shown now; it restores the description
        refusals_ = 0;
        setAccessibleDescription(descriptionBeforeRefusal_);
        setToolTip(toolTipBeforeRefusal_);
    });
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
    if (extendMenu)
        extendMenu(*menu);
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
