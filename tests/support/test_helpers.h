#pragma once
// The words every test shares: a field's text as the change handler stores
// it, the fault a step raises, a recorder for the reported faults and the
// three messages a user can see.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "edit.h"
#include "fault.h"
#include "parse.h"
#include "real6.h"

namespace pv::test {

// The extended value a field's change handler gets from this text.
inline Extended geparst(const std::string& text)
{
    std::int32_t fehlercode = 0;
    return dezimalParse(utf16(text), fehlercode);
}

// The model value a field's text gives, and its six bytes.
inline Real6 wert(const std::string& text)
{
    return Real6(geparst(text));
}
inline std::string gespeichert(const std::string& text)
{
    return wert(text).hex();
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

// Keeps every reported fault's message instead of showing it.
using pv::Aufzeichnung;

inline const std::string Ungueltig = "Fehler bei Gleitkomma-Operation.";
inline const std::string DurchNull = "Gleitkommadivision durch Null.";
inline const std::string Ueberlauf = "Überlauf bei Gleitkomma-Operation.";
inline const std::string BekannteMeldungen[] = {Ungueltig, DurchNull, Ueberlauf};

} // namespace pv::test
