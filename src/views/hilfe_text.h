#pragma once
// The short German help of F1 and the "Über Pennaventa" box: what they say
// is written here, below the window, and checked without a display; the
// windows only show it.

#include <string>
#include <string_view>

namespace pv {

inline constexpr const char* HilfeTitel = "Pennaventa \u2013 Hilfe";

// "Über Pennaventa": its title, heading and text (HTML), with the program's
// and the toolkit's versions.
inline constexpr const char* UeberTitel = "\u00DCber Pennaventa";
std::string ueberKopf(std::string_view version);
std::string ueberText(std::string_view version, std::string_view qtVersion);

// The F1 help as HTML: the pages, pasting, the plans beside the form, the
// keys, then the plan window's section (planHilfeHtml).
std::string hilfeHtml();

// Where the plan window's section begins: F1 there opens the help at it.
inline constexpr std::string_view PlanAnker = "planfenster";
// The plan window's section: every input with its meaning, unit and
// default, and the window's keys.
std::string planHilfeHtml();

} // namespace pv
