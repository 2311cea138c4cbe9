#pragma once
// The end of a command-line program's output: what it wrote to standard
// output must have arrived (a full disk, a closed pipe, /dev/full), or the
// program says so on standard error and ends with exit code 1, as other
// command-line tools do.

#include <string_view>

namespace pv {

// Flushes and closes standard output and flushes standard error. Returns
// `code`, or 1 in place of 0 when either failed (with one German line on
// standard error, "<program>: Standardausgabe: <reason>", if it still
// takes one).
int beendeAusgabe(std::string_view program, int code);

// A write into a pipe whose reader has gone (`| head`) then fails with
// EPIPE instead of ending the process by SIGPIPE, so that beendeAusgabe can
// say so and end with exit code 1. Called first thing in main.
void ignoriereSigpipe();

} // namespace pv
