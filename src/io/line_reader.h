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
        TooLong, // the next line has more than maxLine bytes: `line` holds its first maxLine, the rest is
                 // skipped
        Failed,  // read() failed; error() says why
    };
    Status next(std::string& line);
    int error() const { return error_; }

private:
    bool fill();

    int fd_;
    std::size_t maxLine_;
    char buffer_[65536];
    std::size_t begin_ = 0, end_ = 0;
    bool eof_ = false;
    int error_ = 0;
};

} // namespace pv
