#pragma once
// Which characters a key press types, as the form's key-press handlers see
// them: printable characters as themselves, Backspace 8, Enter 13, Escape 27,
// Ctrl+A to Ctrl+Z 1 to 26 (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z: 3, 22, 24, 26),
// Ctrl+Enter 10, Ctrl+Backspace 127.

#include <string>

class QKeyEvent;

namespace pv {

// Empty for a key that types nothing (arrows, Delete, Tab, function keys,
// Shift+Insert, Alt combinations): such a key goes to the edit unfiltered.
std::u16string typedCharacters(const QKeyEvent& event);

} // namespace pv
