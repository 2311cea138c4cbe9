#pragma once
// The five inputs of page "Sparen" as a user types them, for the page's
// table-driven tests.

#include <cstdint>
#include <ostream>
#include <string>

#include "form_driver.h"
#include "parse.h"
#include "real6.h"
#include "test_helpers.h"

namespace pv::test {

// Texts for S_Startkapital / S_Rate / S_Zins / S_Jahre / S_Monate.
struct SparEingaben {
    std::string K, R, i, J, M;
};

inline std::ostream& operator<<(std::ostream& os, const SparEingaben& e)
{
    return os << e.K << " / " << e.R << " / " << e.i << " / " << e.J << " / " << e.M;
}

// Types each input into its cleared field, in tab order; every key runs the
// field's change handler as it does for a user.
inline void gebeEin(FormDriver& d, const SparEingaben& e)
{
    d.setze("S_Startkapital", e.K);
    d.setze("S_Rate", e.R);
    d.setze("S_Zins", e.i);
    d.setze("S_Jahre", e.J);
    d.setze("S_Monate", e.M);
}

} // namespace pv::test
