#pragma once
// What assistive tools see of the window beyond its edits: the main window as
// a frame named by its title (a plain widget would be a "filler"), and the
// page tabs' name, which follows the shown page.

class QTabWidget;

namespace pv {

// Registers the main window's accessible role; idempotent.
void installWindowAccessibility();

// Tells assistive tools that the tab list's name changed with its page.
void announcePageChanges(QTabWidget& tabs);

} // namespace pv
