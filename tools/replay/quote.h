#pragma once
// A word of the scenario, quoted for an error message: whatever a hostile
// file holds, the message stays one short line of printable UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace pv::replay {

// At most this many characters of the word are quoted; a longer word ends in "…".
inline constexpr std::size_t QuotedCharacters = 40;

// 'word' in single quotes: control characters (C0, DEL, C1), the line and
// paragraph separators and the bidirectional controls as visible escapes
// (\t, \r, \x00, \u202E), a backslash doubled, cut after QuotedCharacters
// characters. The word is valid UTF-8 (the scenario was checked before).
std::string quoted(std::string_view utf8);

} // namespace pv::replay
