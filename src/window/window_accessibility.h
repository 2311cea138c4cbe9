#pragma once
// What assistive tools see of the window beyond its edits: the main window as
// a frame named by its title (a plain widget would be a "filler"), and the
// page tabs' name, which follows the shown page.

class QTabWidget;
class QWidget;

namespace pv {

// Exposes `window` (a top-level widget) as a frame; registering the role
// with Qt's accessibility is done once.
void installWindowAccessibility(QWidget& window);

// Tells assistive tools that the tab list's name changed with its page.
void announcePageChanges(QTabWidget& tabs);

} // namespace pv
