/*
 * Makes Shift+F10 send a widget the same keyboard context menu event the Menu key would. The
 * filter first claims the combination during ShortcutOverride, then on the key press picks a
 * position from the widget's kind and sends the menu event straight to the watched widget.
 */
#include "context_menu_key.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace pv {

namespace {

bool isShiftF10(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad bit is masked off so it cannot spoil the match, while any added Ctrl or Alt makes
    // it fail.
    return key->key() == Qt::Key_F10 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
}

// Where the menu opens, as the Menu key would open it (in widget coordinates).
QPoint menuPosition(QWidget& w)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&w))
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (auto* view = qobject_cast<QAbstractItemView*>(&w)) {
        const QRect cell = view->visualRect(view->currentIndex());
        // The current cell gives the position only if it is valid and at least partly visible in
        // the viewport; otherwise the view's middle is used.
        if (cell.isValid() && view->viewport()->rect().intersects(cell))
            return view->viewport()->mapTo(view, cell.center());
    }
    return w.rect().center();
}

class ShiftF10 : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && isShiftF10(event)) {
            event->accept(); // ours, before any shortcut of the window
            return true;
        }
        if (event->type() != QEvent::KeyPress || !isShiftF10(event))
            return false;
        auto& w = static_cast<QWidget&>(*watched);
        const QPoint at = menuPosition(w);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, w.mapToGlobal(at));
        QApplication::sendEvent(&w, &menu);
        return true;
    }
};

} // namespace

void openContextMenuWithShiftF10(QWidget& widget)
{
    // The filter is parented to the widget and is deleted along with it.
    widget.installEventFilter(new ShiftF10(&widget));
}

} // namespace pv

#include "context_menu_key.moc"
