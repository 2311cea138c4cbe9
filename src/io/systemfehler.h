#pragma once
// What a failed system call means, in German, for the user's message: the
// reason the window shows and the programs print, whatever the C library's
// own language is.

#include <string>

namespace pv {

std::string systemfehler(int errnum);

} // namespace pv
