#pragma once
// The form's own colours. Its pages name black and red texts on the face
// colour of a light desktop; on a dark desktop those texts would sit on dark
// grey. So the window keeps this light palette whatever the desktop's theme,
// while message boxes and menus, windows of their own, follow the desktop.

#include <QPalette>

namespace pv {

// The light palette the form was designed on: face colour #efefef, white
// input fields, black text.
QPalette classicPalette();

} // namespace pv
