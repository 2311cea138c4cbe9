#pragma once
// The window's font. The form is drawn with MS Sans Serif, a bitmap font with
// one strike per size; Debian's fonts-wine ships a free copy of it.

#include <QFont>

namespace pv {

// Makes MS Sans Serif, with all its sizes, known to the application. Needs the
// application object; later calls do nothing. False when the font is missing.
bool registerWindowFonts();

// The font the form means by "MS Sans Serif, `characterHeightPx` pixels": the
// height of the characters without the line gap (11 for 8 point, 13 for 10,
// 16 for 12). Falls back to a similar sans-serif font.
QFont windowFont(int characterHeightPx, bool bold);

// The form is laid out for a window font whose text is 13 pixels high. Where
// it measures more, every position and size grows by the same ratio so that
// the texts still fit; never below 1, since shrinking would cut captions.
double layoutScale();

} // namespace pv
