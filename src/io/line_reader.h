#pragma once
// Reads a file descriptor line by line, holding no more than the line being
// read: a line longer than the bound is reported as such without reading it
// into memory.

#include <cstddef>
#include <string>

namespace pv {

class LineReader {
public:
    LineReader(int fd, std::size_t maxLine) : fd_(fd), maxLine_(maxLine) {}

    enum class Status {
        Line,    // `line` holds the next line, without its '\n'
        End,     // no more lines
        TooLong, // the next line has more than maxLine bytes: `line` holds its first maxLine. Said as
                 // soon as the bound is passed, so a line that never ends is not read for ever; the
                 // next call skips the rest of it first.
        Failed,  // read() failed; error() says why
    };
    Status next(std::string& line);
    int error() const { return error_; }

private:
    bool fill();
    bool skipRest(); // false: the input ended or failed before the line did

    int fd_;
    std::size_t maxLine_;
    char buffer_[65536];
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false;
    bool skipping_ = false; // the rest of a line too long is still to be skipped
    int error_ = 0;
};

} // namespace pv
