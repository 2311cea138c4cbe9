#pragma once
// Rewrites a TrueType font that holds only bitmap strikes (as MS Sans Serif
// does) into the forms the font database can use: one copy per strike, that
// strike listed first (the database takes a bitmap font in its first size
// only), and a bold copy drawn as the classic synthetic bold (each row
// smeared one pixel to the right, every advance one pixel wider), since Qt
// emboldens only outline fonts.

#include <QByteArray>

#include <vector>

namespace pv {

// The number of bitmap strikes, 0 when `font` is not a bitmap TrueType font.
int bitmapStrikeCount(const QByteArray& font);

// A copy with strike `first` listed first and, if `bold`, every glyph
// emboldened and the font marked bold. Empty when the font cannot be read.
QByteArray bitmapFontVariant(const QByteArray& font, int first, bool bold);

// Every such copy at once, regular and bold for each strike: element
// 2 * strike + bold is bitmapFontVariant(font, strike, bold). Cheaper than
// asking one by one, since each style's glyphs are rewritten only once.
// Empty when no copy at all can be made.
std::vector<QByteArray> bitmapFontVariants(const QByteArray& font);

} // namespace pv
