#pragma once
// Reads a scenario for a player: FILE, or standard input. Every line is
// checked first, as it is read, keeping no more than one line; only a
// scenario without a malformed line is then read a second time and played
// (from the file itself, or from a temporary copy of what came through a
// pipe). So a malformed last line of a huge file is found in bounded memory,
// and nothing plays before the whole scenario is known to be good.

#include <functional>
#include <optional>
#include <string>

#include "ergebnis.h"
#include "scenario.h"

namespace pv::replay {

class ScenarioReader {
public:
    ScenarioReader() = default;
    ScenarioReader(const ScenarioReader&) = delete;
    ScenarioReader& operator=(const ScenarioReader&) = delete;
    ~ScenarioReader();

    // Opens `path` (none or "-": standard input) and checks every line. Done
    // when the scenario can be played; else the reason is the line for
    // standard error (exit code 2): "line N: <reason>" for a malformed line,
    // "<program>: ..." when the input cannot be read (a folder, a read error).
    Ergebnis<void> open(const std::string& program, const std::optional<std::string>& path);

    // The day the start-up reset reads, if the scenario names one.
    std::optional<Datum> date() const { return date_; }

    // Plays each action in order. Done when all were read again as checked;
    // else the reason is the line for standard error.
    Ergebnis<void> play(const std::function<void(const Action&)>& handler);

private:
    Grund cannotRead(int errnum) const;

    std::string program_;
    std::string name_; // for messages: „FILE“ or "die Standardeingabe"
    int fd_ = -1;
    bool ownFd_ = false;
    long long start_ = 0; // where the scenario starts in a file read again
    int spool_ = -1;      // the copy of a pipe's scenario
    std::optional<Datum> date_;
};

} // namespace pv::replay
