#pragma once
// A monkey at the keyboard: a seeded generator of random user actions over
// every field and page, played against the form through the test driver,
// with the checks that must hold after every single action.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "action.h"
#include "form_driver.h"
#include "splitmix.h"
#include "test_helpers.h"

namespace pv::monkey {

using Rng = test::SplitMix;

// One user action. `scenario` is the action in the scenario player's
// language where it has one ("type K_Zins 5"), else a comment ("# ...").
struct Action {
    // The players' kinds (action.h). A key is a one-key `type` at any caret,
    // a paste the form's own (no check) at any caret.
    using Kind = replay::Kind;
    static constexpr Kind Key = Kind::Type, Paste = Kind::PasteUnchecked, Clear = Kind::Clear,
                          Click = Kind::Click, Page = Kind::Page;
    Kind kind = Key;
    std::string field;      // empty for Page
    char16_t key = 0;       // Key
    std::u16string text;    // Paste
    int caret = -1;         // Key, Paste: -1 at the end; else the caret position
    bool selectAll = false; // Key, Paste: the whole text selected first
    int page = 0;           // Page: 0..3
    std::string scenario() const;
};

// Draws the next action from the generator, given the form as it is.
Action nextAction(Rng& rng, FormDriver& form, int shownPage);

// What one run found.
struct Findings {
    std::uint64_t actions = 0;
    std::uint64_t faults = 0;                      // message boxes
    std::map<std::string, std::uint64_t> messages; // by text
    std::uint64_t keyChecks = 0;                   // keys through their field's filter
    std::uint64_t modelChecks = 0;                 // field against model, after actions without a fault
    std::uint64_t cutNominal = 0;        // a field showing its model value cut as written (not a violation)
    std::vector<std::string> violations; // the first few, each with its action
    std::uint64_t violationCount = 0;
    std::uint64_t digest = 0; // of everything shown, after every action
    std::string summary() const;
};

struct Options {
    std::uint64_t seed = 1;
    std::uint64_t actions = 100000;
    bool lockstep = true; // a second form plays the same actions; both must agree after each
    std::function<void(std::uint64_t, const Action&)> trace; // called before each action
};

Findings run(const Options& options);

} // namespace pv::monkey
