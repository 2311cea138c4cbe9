/*
 * Checks a scenario in open and reads it a second time in play, handing each action to a handler.
 * Both passes run a fresh ScenarioParser over a LineReader bounded by MaxLineBytes, so no more
 * than one line is held. A regular file is read again by seeking back to where it started. Any
 * other input is copied line by line into an unnamed temporary file during the check, and play
 * reads that copy from its beginning. open must succeed before play.
 */
#include "scenario_reader.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "line_reader.h"
#include "quote.h"
#include "systemfehler.h"

namespace pv::replay {

namespace {

// An unnamed temporary file: gone with the process, whatever ends it.
int temporaryFile()
{
    const char* dir = std::getenv("TMPDIR");
    std::string folder = dir && *dir ? dir : "/tmp";
    // O_TMPFILE makes a file with no name in the folder; the three errors tested below are taken
    // as the flag being unsupported and lead to mkstemp, while any other failure returns -1 with
    // errno left for the caller's message.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return fd;
    std::string name = folder + "/pennaventa-replay.XXXXXX"; // a filesystem without O_TMPFILE
    fd = ::mkstemp(name.data());
    // Unlinking at once leaves the open descriptor as the file's only reference, so the copy
    // disappears when it is closed.
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

int writeAll(int fd, const char* p, std::size_t n)
{
    // Loops because write may take fewer bytes than asked; returns 0 on success or an errno value,
    // with ENOSPC for a write that took nothing.
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return w < 0 ? errno : ENOSPC;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return 0;
}

} // namespace

ScenarioReader::~ScenarioReader()
{
    if (ownFd_ && fd_ >= 0)
        ::close(fd_);
    if (spool_ >= 0)
        ::close(spool_);
}

Grund ScenarioReader::cannotRead(int errnum) const
{
    return Grund{program_ + ": " + name_ + " lässt sich nicht lesen: " + systemfehler(errnum)};
}

Ergebnis<void> ScenarioReader::open(const std::string& program, const std::optional<std::string>& path)
{
    program_ = program;
    if (path && *path != "-") { // "-": standard input, as other tools read it
        name_ = inAnfuehrung(*path);
        fd_ = ::open(path->c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            return cannotRead(errno);
        ownFd_ = true;
    } else {
        name_ = "die Standardeingabe";
        fd_ = STDIN_FILENO;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return cannotRead(errno);
    if (S_ISDIR(st.st_mode))
        return cannotRead(EISDIR);
    // A regular file is read again from where it started; anything else
    // (a pipe, a terminal, a device) is copied aside as it is checked.
    start_ = S_ISREG(st.st_mode) ? ::lseek(fd_, 0, SEEK_CUR) : -1;
    // lseek fails on a descriptor that cannot seek, so start_ below 0 covers both non-regular
    // input and a regular file that cannot be repositioned.
    if (start_ < 0) {
        spool_ = temporaryFile();
        if (spool_ < 0)
            return Grund{program_ + ": kein Platz für eine Kopie der Eingabe: " + systemfehler(errno)};
    }

    ScenarioParser parser;
    LineReader reader(fd_, MaxLineBytes);
    std::string line;
    for (;;) {
        const LineReader::Status status = reader.next(line);
        if (status == LineReader::Status::End)
            break;
        if (status == LineReader::Status::Failed)
            return cannotRead(reader.error());
        // An overlong line goes through tooLong with the beginning LineReader kept, so it stops
        // the check like any other malformed line.
        ScenarioParser::Result r = status == LineReader::Status::TooLong
                                       ? ScenarioParser::Result(parser.tooLong(line))
                                       : parser.line(line);
        if (const auto* bad = std::get_if<Malformed>(&r))
            return Grund{"line " + std::to_string(bad->line) + ": " + bad->reason};
        if (spool_ >= 0) {
            // The newline LineReader stripped is put back so that the copy splits into the same
            // lines when it is played.
            line += '\n';
            if (const int err = writeAll(spool_, line.data(), line.size()))
                return Grund{program_ + ": kein Platz für eine Kopie der Eingabe: " + systemfehler(err)};
        }
    }
    // Only the check's date is kept; play's own parser reads the date again but discards it.
    date_ = parser.date();
    return {};
}

Ergebnis<void> ScenarioReader::play(const std::function<void(const Action&)>& handler)
{
    const int fd = spool_ >= 0 ? spool_ : fd_;
    // The copy is read from offset 0 and a regular file from its offset at open, so input before
    // that point is skipped in both passes.
    if (::lseek(fd, spool_ >= 0 ? 0 : static_cast<off_t>(start_), SEEK_SET) < 0)
        return cannotRead(errno);
    ScenarioParser parser;
    LineReader reader(fd, MaxLineBytes);
    std::string line;
    for (;;) {
        const LineReader::Status status = reader.next(line);
        if (status == LineReader::Status::End)
            return {};
        if (status == LineReader::Status::Failed)
            return cannotRead(reader.error());
        // Malformed now only if the file changed while it was played.
        ScenarioParser::Result r = status == LineReader::Status::TooLong
                                       ? ScenarioParser::Result(parser.tooLong(line))
                                       : parser.line(line);
        if (const auto* bad = std::get_if<Malformed>(&r))
            return Grund{"line " + std::to_string(bad->line) + ": " + bad->reason};
        // Blank lines, comments and dates give monostate and never reach the handler.
        if (const auto* action = std::get_if<Action>(&r))
            handler(*action);
    }
}

} // namespace pv::replay
