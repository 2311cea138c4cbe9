/*
 * Flushes and closes standard output, reports the first errno it finds from the flush, an earlier
 * stream error or the close, then checks standard error and turns a success code into 1 on any
 * failure.
 */
#include "standard_streams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "systemfehler.h"

namespace pv {

int beendeAusgabe(std::string_view program, int code)
{
    errno = 0;
    const bool flushFailed = std::fflush(stdout) != 0;
    // When fflush fails without setting errno, err stays 0, which systemfehler turns into
    // "Schreibfehler".
    int err = flushFailed ? errno : 0;
    const bool failedBefore = std::ferror(stdout) != 0;
    if (failedBefore && !err)
        err = errno; // the error of an earlier write, when the flush had nothing left to try
    errno = 0;
    const bool closeFailed = std::fclose(stdout) != 0;
    if (closeFailed && !err)
        err = errno;
    bool failed = flushFailed || failedBefore || closeFailed;
    if (failed) {
        const std::string line = std::string(program) + ": Standardausgabe: " + systemfehler(err) + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        failed = true;
    // A failure keeps a nonzero code: 2 stays 2, and only 0 becomes 1.
    return failed && code == 0 ? 1 : code;
}

void ignoriereSigpipe()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace pv
