#pragma once
// Without any usable font every text of the window is an empty box, and the
// user cannot tell why. The program says so once on standard error.

#include <cstdio>

#include <QFont>
#include <QString>

namespace pv {

// Empty when `font` resolves to a real font; otherwise the one-line notice.
QString missingFontNotice(const QFont& font);

// Writes the notice for `font`, if any, to `out`, once per process.
// True when it wrote it.
bool warnIfNoFont(const QFont& font, std::FILE* out = stderr);

} // namespace pv
