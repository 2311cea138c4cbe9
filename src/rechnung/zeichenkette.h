#pragma once
// A text of the calculation file: in double quotes, as UTF-8, with a
// backslash before a quote or a backslash, and \uXXXX for a UTF-16 unit that
// is a control character or half a surrogate pair (an edit may hold one:
// its lengths count UTF-16 units). Every text the form or the plan window
// holds comes back unit for unit, and a line of the file stays one line of
// printable text.

#include <optional>
#include <string>
#include <string_view>

namespace pv {

std::string alsZeichenkette(std::u16string_view text);
// The text of a quoted string that is the whole of `zeile`; none when it is
// not one (no quotes, text after the closing one, an unknown escape).
std::optional<std::u16string> ausZeichenkette(std::string_view zeile);

} // namespace pv
