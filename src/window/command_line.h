#pragma once
// The command line of Pennaventa's programs, read before any window system is
// touched: -h/--help and -v/--version answer and end the program, an unknown
// option ends it with its usage on standard error and exit code 2. Qt's own
// options (-platform, -style, -display ...) pass on to Qt.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "befehlszeile_texte.h"

class QApplication;

namespace pv {

struct CommandLine {
    std::optional<int> exitCode; // set: end now with this code
    std::vector<std::string> positional;
};

// Reads argv; writes the help or the version to standard output and an
// error with the usage to standard error.
CommandLine readCommandLine(int argc, char** argv, const ProgramInfo& info);

// The application object. Where no display can be reached (or no platform
// plugin starts) it writes one German line to standard error and ends the
// process with exit code 1, instead of Qt's abort.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv, const std::string& program);

} // namespace pv
