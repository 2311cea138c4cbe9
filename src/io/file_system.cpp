/*
 * Posix forwards each FileSystem call straight to its system call and holds no state.
 * posixFileSystem hands out one function-local static instance, built on first use, that every
 * caller shares. fchown and link are defined on the base class, so a test subclass that overrides
 * neither of them still makes the real calls.
 */
#include "file_system.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pv {

namespace {

class Posix final : public FileSystem {
public:
    int lstat(const std::string& path, struct stat& st) override { return ::lstat(path.c_str(), &st); }
    int stat(const std::string& path, struct stat& st) override { return ::stat(path.c_str(), &st); }
    ssize_t readlink(const std::string& path, char* buffer, std::size_t size) override
    {
        return ::readlink(path.c_str(), buffer, size);
    }
    int access(const std::string& path, int mode) override { return ::access(path.c_str(), mode); }
    int open(const std::string& path, int flags, mode_t mode) override
    {
        return ::open(path.c_str(), flags, mode);
    }
    int fcntl(int fd, int command, int argument) override { return ::fcntl(fd, command, argument); }
    int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    ssize_t write(int fd, const char* bytes, std::size_t size) override { return ::write(fd, bytes, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const std::string& from, const std::string& to) override
    {
        return std::rename(from.c_str(), to.c_str());
    }
    int unlink(const std::string& path) override { return ::unlink(path.c_str()); }
};

} // namespace

int FileSystem::fchown(int fd, uid_t owner, gid_t group)
{
    return ::fchown(fd, owner, group);
}

int FileSystem::link(const std::string& from, const std::string& to)
{
    // AT_SYMLINK_FOLLOW makes linkat follow a /proc/self/fd entry, which is a symbolic link, so
    // the open file itself gets the new name rather than the link.
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW);
}

FileSystem& posixFileSystem()
{
    static Posix posix;
    return posix;
}

} // namespace pv
