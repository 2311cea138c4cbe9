#pragma once
// A fault reporter that keeps every reported fault's message instead of
// showing it: what the toolkit-free player prints and the tests compare.

#include <string>
#include <vector>

#include "fault.h"

namespace pv {

class Aufzeichnung : public FaultReporter {
public:
    void melde(const Fault& fault) override { meldungen.push_back(fault.meldungstext()); }
    std::vector<std::string> meldungen;
};

} // namespace pv
