/*
 * Maps each fault kind to its German message, appends the full stop for the message box, and
 * throws a Fault through wirf.
 */
#include "fault.h"

namespace pv {

const char* Fault::what() const noexcept
{
    switch (kind_) {
    case FaultKind::Ungueltig:
        return "Fehler bei Gleitkomma-Operation";
    case FaultKind::DivisionDurchNull:
        return "Gleitkommadivision durch Null";
    case FaultKind::Ueberlauf:
        return "Überlauf bei Gleitkomma-Operation";
    }
    // Reached only for a kind value outside the three enumerators; it shows the invalid-operation
    // text.
    return "Fehler bei Gleitkomma-Operation";
}

std::string Fault::meldungstext() const
{
    return std::string(what()) + ".";
}

void wirf(FaultKind kind)
{
    throw Fault(kind);
}

} // namespace pv
