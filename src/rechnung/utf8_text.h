#pragma once
// Whether bytes are text a person could have written: valid UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF) without control
// characters other than tab, line feed and carriage return. A file that is
// not is no calculation: it is refused as a whole, before any line is read.

#include <string_view>

namespace pv {

bool istUtf8Text(std::string_view bytes);

} // namespace pv
