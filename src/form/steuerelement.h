#pragma once
// A control of a page as the form stores it: written once, as data, next to
// the page it belongs to. The core builds its edits from it; the window
// builds its widgets from it.

#include <span>
#include <string_view>

namespace pv {

enum class Art { Label, Edit, Memo };

struct Steuerelement {
    std::string_view name;
    Art art;
    std::string_view text; // caption or default text, UTF-8
    int left, top, width, height;
    int schriftPx = 0; // character height in pixels; 0: the page's font
    bool rot = false;  // red instead of black
    int maxLength = 0; // 0: no limit
    bool readOnly = false;
    int tabOrder = -1; // -1: takes no focus (labels)
    // A result field: its text is cut to this many characters, though never
    // into the integer digits (see ergebnistext); 0: never cut.
    int schnitt = 0;
};

struct Seite {
    std::string_view name;    // "KreditBlatt"
    std::string_view caption; // "Kredit"
    int schriftPx;            // the font of its contents
    std::span<const Steuerelement> controls;
};

} // namespace pv
