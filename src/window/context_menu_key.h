#pragma once
// Shift+F10 opens a widget's context menu as the Menu key does: the
// keyboard's other way to it, which Qt leaves to the desktop.

class QWidget;

namespace pv {

// From now on Shift+F10 in `widget` sends it a keyboard context menu event
// at its caret, its current cell or its middle.
void openContextMenuWithShiftF10(QWidget& widget);

} // namespace pv
