#pragma once
// The few POSIX calls a file write makes, behind an interface, so that the
// tests can make any one of them fail (a full disk at the third write, a
// failing fsync or close, a rename refused) without a special filesystem.
// Each returns what its POSIX call returns and leaves errno set on failure.

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace pv {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual int lstat(const std::string& path, struct stat& st) = 0;
    virtual int stat(const std::string& path, struct stat& st) = 0;
    virtual ssize_t readlink(const std::string& path, char* buffer, std::size_t size) = 0;
    virtual int access(const std::string& path, int mode) = 0;
    virtual int open(const std::string& path, int flags, mode_t mode) = 0;
    virtual int fcntl(int fd, int command, int argument) = 0;
    virtual int fchmod(int fd, mode_t mode) = 0;
    virtual ssize_t write(int fd, const char* bytes, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    // Not overridden by every test: the real calls unless a test says otherwise.
    virtual int fchown(int fd, uid_t owner, gid_t group);
    // linkat(AT_FDCWD, from, AT_FDCWD, to, AT_SYMLINK_FOLLOW): gives an
    // unnamed file ("/proc/self/fd/N") a name.
    virtual int link(const std::string& from, const std::string& to);
};

// The real calls.
FileSystem& posixFileSystem();

} // namespace pv
