#pragma once
// A single-line edit of the window, bound to its edit in the form. Keys go
// through the form's key-press handler first, with the character by
// reference; every change of the text by the user reaches the form's change
// handler; a click reaches its click handler. The form's own text writes are
// mirrored here.

#include <functional>

#include <QClipboard>
#include <QLineEdit>

#include "hauptfenster.h"

class QAction;
class QMenu;

namespace pv {

class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    FieldEdit(THauptFenster& form, Edit& edit, QWidget* parent);

    // The most the user can type or paste; 0: no limit. A text the program
    // writes is never cut to it.
    int limit() const { return limit_; }

    // Every paste (menu, Shift+Insert, Ctrl+V, middle button): no key filter,
    // the first line of the clipboard, as the form's edit decides it
    // (Edit::einfuegung): read as a number for the field and inserted whole,
    // or refused with a beep and the reason shown at the field.
    void pasteFromClipboard(QClipboard::Mode mode = QClipboard::Clipboard);

    // How long a refused paste's reason stays at the field.
    static constexpr int RefusalShownMs = 4000;

    // The context menu the user gets: the edit's own entries with our paste,
    // then the window's (extendMenu). The caller owns it.
    QMenu* createEditMenu();
    // That menu's paste entry, or null.
    static QAction* pasteAction(const QMenu& menu);
    // Adds the window's own entries below the edit's (copying the page, the
    // plan), if set: the one way the window extends an edit's menu.
    std::function<void(QMenu&)> extendMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A key the form let pass unchanged: to the edit, pastes through our own paste.
    void passOn(QKeyEvent* event);
    // Ctrl+A/C/V/X/Z as the character the key-press handler saw: does what
    // the combination does and says so; false for any other character.
    bool clipboardKey(char16_t c);
    // Inserts what the user typed in place of the selection, or nothing when
    // the text would grow beyond the limit.
    void typeText(const QString& typed);
    void mirror(const std::u16string& text);
    // A result too long for its narrow box ("102" in a box for two digits)
    // is shown whole in the tooltip; the accessible value is the whole text
    // anyway. A text that fits has no tooltip.
    void showHiddenText();
    // The reason for a refused paste as the field's tooltip (shown at once
    // where the platform can) and its accessible description, for a while.
    void refusePaste(const QString& reason);

    THauptFenster& form_;
    Edit& edit_;
    int limit_;
    bool pressed_ = false;
    QString descriptionBeforeRefusal_;
    QString toolTipBeforeRefusal_;
    int refusals_ = 0; // refusals whose reason is still shown
};

} // namespace pv
