#pragma once
// What the programs' command line says: the help of --help, the line of a
// wrong call, the line when no display can be reached. Written here, below
// the window, and checked without a display; command_line.cpp only reads
// argv with Qt's parser and prints these.

#include <string>
#include <string_view>

namespace pv {

struct ProgramInfo {
    std::string name;           // "pennaventa"
    std::string usage;          // "pennaventa [Optionen]"
    std::string description;    // one German line of what it does
    int maxPositional = 0;      // arguments beyond the options it takes
    std::string positionalHelp; // "DATEI  ..." for the help, empty when none
    bool qtOptions = true;      // whether Qt's own options are taken and passed on
};

// The window program's name, usage, description and its one argument, a
// calculation file to open at start.
ProgramInfo fensterProgramm();

// "Aufruf: …", the description, the arguments and the options.
std::string befehlszeilenHilfe(const ProgramInfo& info);
// "pennaventa: <problem>", the usage and where to read more, on three lines.
std::string aufrufFehler(const ProgramInfo& info, std::string_view problem);

// The problems of a call.
std::string unbekannteOption(std::string_view name);
// From the parser's own (English) "Missing value after '<option>'.": the
// option named as it was written, or any option where it names none.
std::string fehlenderWert(std::string_view parserText);
// From "Unexpected value after '<option>'." (as in --help=1).
std::string unerwarteterWert(std::string_view parserText);
// Any of the parser's (English) complaints in German: one of the above, or
// a German line that names no English text.
std::string optionsFehler(std::string_view parserText);
inline constexpr std::string_view ZuVieleArgumente = "zu viele Argumente.";

// The one line instead of the toolkit's abort when no display answers.
std::string keineAnzeige(std::string_view programm);

} // namespace pv
