#pragma once
// The window's font. The form is drawn with MS Sans Serif, a bitmap font with
// one strike per size; Debian's fonts-wine ships a free copy of it, which the
// build prepares for Qt's font database (assets/make_window_fonts.py) and
// stores as resources.

#include <QFont>

namespace pv {

// Makes MS Sans Serif, with all its sizes, known to the application. Needs the
// application object; later calls do nothing. False when the build prepared
// no usable copy of the font.
bool registerWindowFonts();

// Whether the bitmap font draws the window at this device pixel ratio. Its
// glyphs are pixels: they stay crisp and in proportion only where one of them
// is one device pixel. At any other ratio Qt would draw them at their one
// size while the layout grows, so their pixel outlines (whole ratios) or a
// scalable font of their height (any other ratio) take their place.
bool bitmapFontAt(qreal devicePixelRatio);

// Whether the bitmap glyphs are drawn as pixel outlines at this ratio: at
// whole ratios from 2 on, where each of their pixels covers whole device
// pixels, they keep the classic look, pixel-doubled (or tripled).
bool pixelFontAt(qreal devicePixelRatio);

// The font the form means by "MS Sans Serif, `characterHeightPx` pixels": the
// height of the characters without the line gap (11 for 8 point, 13 for 10,
// 16 for 12), for a window shown at `devicePixelRatio`. Falls back to a
// similar scalable sans-serif font where the bitmap font cannot serve.
QFont windowFont(int characterHeightPx, bool bold, qreal devicePixelRatio = 1.0);

// The form is laid out for a window font whose text is 13 pixels high. Where
// it measures more (only without the bitmap font), every position and size
// grows by the same ratio so that the texts still fit; never below 1, since
// shrinking would cut captions.
double layoutScale(qreal devicePixelRatio = 1.0);

} // namespace pv
