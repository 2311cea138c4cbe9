#pragma once
// What of a stored offer the calculation file keeps, item by item, under the
// names the file gives them: the loan's texts as the page showed them, its
// term in whole numbers, and (below "plan") the plan window's inputs as they
// were when it was stored. The writer and the reader share these, so that
// what is written is what is read.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "angebote.h"

namespace pv {

struct AngebotsText {
    std::string_view name;
    std::u16string& (*text)(Angebot&);
};
struct AngebotsZahl {
    std::string_view name;
    std::uint16_t& (*zahl)(Angebot&);
};

std::span<const AngebotsText> angebotsTexte();
std::span<const AngebotsZahl> angebotsZahlen();

} // namespace pv
