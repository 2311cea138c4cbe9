#pragma once
// What all fields of the window share: the copy of the text being typed
// into, the position of the last parse failure and where faults go.

#include <cstdint>
#include <string>

#include "fault.h"

namespace pv {

struct FeldKontext {
    explicit FeldKontext(FaultReporter& r) : reporter(r) {}
    std::u16string Eingabetext;  // read only by PruefeDezimalTaste
    std::int32_t Fehlercode = 0; // written by every parse; the program only shows it in the model dump
    FaultReporter& reporter;
};

// Runs f; a Fault that escapes it is reported and ends only f.
template <class F> void mitFehlergrenze(FaultReporter& reporter, F&& f)
{
    try {
        f();
    } catch (const Fault& fault) {
        reporter.melde(fault);
    }
}

} // namespace pv
