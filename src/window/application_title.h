#pragma once
// The application's title, the caption of its message boxes: the program
// file's name without its folder and without everything from its first full
// stop on, its first character as stored and the rest in lower case
// ("/usr/bin/pennaventa" gives "pennaventa", "PENNAVENTA.EXE" "Pennaventa").

#include <QString>

namespace pv {

QString applicationTitle(const QString& programPath);

} // namespace pv
