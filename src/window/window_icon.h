#pragma once
// The coin icon of the window and the application.

#include <QIcon>

namespace pv {

// Compiled in as XPM, which Qt reads itself. A PNG from the resources would
// first be offered to every image format plugin, which loads them all: about
// 2 million instructions at start-up, more than building the shown page.
QIcon coinIcon();

} // namespace pv
