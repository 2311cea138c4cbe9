#pragma once
// Small helpers shared by the field toolkit's tests.

#include <cstdint>
#include <optional>

#include "edit.h"
#include "parse.h"

namespace pv::test {

// The extended value a field's change handler gets from this text.
inline Extended geparst(const char* text)
{
    std::int32_t fehlercode = 0;
    return dezimalParse(utf16(text), fehlercode);
}

// The fault that the step raises; nothing when it runs through.
template <class Schritt> std::optional<FaultKind> faultVon(Schritt&& schritt)
{
    try {
        schritt();
    } catch (const Fault& f) {
        return f.kind();
    }
    return std::nullopt;
}

} // namespace pv::test
