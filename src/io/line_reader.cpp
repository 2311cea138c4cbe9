/*
 * Reads lines from a descriptor through one fixed buffer: begin_ and end_ mark the unread bytes,
 * fill refills the buffer only when it is empty, and next copies bytes up to the next newline into
 * the caller's string. A line past the bound is cut and skipping_ is set, so the following call to
 * next first discards the rest of that line through skipRest. eof_ and error_ stay set once set,
 * so no read is tried after either.
 */
#include "line_reader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace pv {

bool LineReader::fill()
{
    begin_ = end_ = 0;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
        if (n > 0) {
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        // A read interrupted by a signal is tried again; any other failure keeps its errno in
        // error_.
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

bool LineReader::skipRest()
{
    while (skipping_) {
        if (begin_ == end_ && (error_ || eof_ || !fill()))
            return false;
        const char* start = buffer_ + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (newline) {
            begin_ += static_cast<std::size_t>(newline - start) + 1;
            skipping_ = false;
        } else {
            begin_ = end_;
        }
    }
    return true;
}

LineReader::Status LineReader::next(std::string& line)
{
    line.clear();
    if (!skipRest())
        return error_ ? Status::Failed : Status::End;
    bool any = false;
    for (;;) {
        if (begin_ == end_) {
            if (error_ || eof_ || !fill()) {
                if (error_)
                    return Status::Failed;
                // A last line without a newline still counts: "ab" at the end of the input gives
                // Line once, and the next call gives End.
                return any ? Status::Line : Status::End;
            }
        }
        any = true;
        const char* start = buffer_ + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t n = newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
        if (line.size() + n > maxLine_) {
            const std::size_t kept = maxLine_ - line.size();
            line.append(start, kept); // its start, for the message
            begin_ += kept;
            skipping_ = true;
            return Status::TooLong;
        }
        line.append(start, n);
        begin_ += n;
        if (newline) {
            ++begin_;
            return Status::Line;
        }
    }
}

} // namespace pv
