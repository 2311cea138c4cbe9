#pragma once
// What must hold after every action.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "hauptfenster.h"

namespace pv::monkey {

// Everything the user and the model hold: every text, every model value,
// and the messages of this action.
std::uint64_t stateDigest(THauptFenster& f, const std::vector<std::string>& messages);

// Every key reaches its field's filter, and the filter gives what it must;
// a decimal field's key also leaves the text before it in Eingabetext.
std::vector<std::string> checkKey(THauptFenster& f, const std::string& field, char16_t before, char16_t after,
                                  const std::u16string& textBefore);

class Checker {
public:
    explicit Checker(THauptFenster& f);
    std::uint64_t cutShown() const { return cutShown_; }

    // Violations after one action; `faulted`: it showed a message box.
    std::vector<std::string> check(THauptFenster& f, bool faulted, const std::vector<std::string>& messages,
                                   std::uint64_t& modelChecks);

private:
    void settle(const std::string& field, const std::string& problem, std::vector<std::string>& v,
                std::uint64_t& modelChecks);

    std::vector<std::string> decimal_, whole_;
    std::uint64_t cutShown_ = 0;
    std::set<std::string> stale_;
};

} // namespace pv::monkey
