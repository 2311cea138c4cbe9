#pragma once
// A word or a name echoed in a message, made harmless: whatever a hostile
// file or command line holds, the message stays one short line of printable
// UTF-8, and what it quotes cannot move, hide or reorder what a terminal
// shows.

#include <cstddef>
#include <string>
#include <string_view>

namespace pv {

// At most this many characters of a word are quoted; a longer word ends in "…".
inline constexpr std::size_t QuotedCharacters = 40;

// The text with control characters (C0, DEL, C1), the line and paragraph
// separators and the bidirectional controls as visible escapes (\t, \r,
// \x00, \u202E), a backslash doubled, and each byte that is no part of valid
// UTF-8 as \xNN. Cut after `characters` characters (then "…"); 0: never cut.
std::string escaped(std::string_view bytes, std::size_t characters = 0);

// 'word', escaped and cut after QuotedCharacters characters: the scenario's
// messages.
std::string quoted(std::string_view bytes);

// „name“, escaped, never cut: file and option names in German messages.
std::string inAnfuehrung(std::string_view bytes);

} // namespace pv
