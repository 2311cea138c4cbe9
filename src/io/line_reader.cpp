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
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

LineReader::Status LineReader::next(std::string& line)
{
    line.clear();
    bool any = false;
    bool tooLong = false;
    for (;;) {
        if (begin_ == end_) {
            if (error_ || eof_ || !fill()) {
                if (error_)
                    return Status::Failed;
                if (tooLong)
                    return Status::TooLong;
                return any ? Status::Line : Status::End;
            }
        }
        any = true;
        const char* start = buffer_ + begin_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        const std::size_t n = newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
        if (!tooLong && line.size() + n <= maxLine_)
            line.append(start, n);
        else if (!tooLong) {
            line.append(start, maxLine_ - line.size()); // its start, for the message
            tooLong = true;
        }
        begin_ += n;
        if (newline) {
            ++begin_;
            return tooLong ? Status::TooLong : Status::Line;
        }
    }
}

} // namespace pv
