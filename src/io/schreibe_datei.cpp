#include "schreibe_datei.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

#include "systemfehler.h"

namespace pv {

namespace {

constexpr int MaxLinks = 40; // as the kernel follows them

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Not an errno: the old file's owner or group cannot be given to the new one.
constexpr int BesitzBleibtNicht = -1;

std::optional<std::string> fehler(int errnum)
{
    if (errnum == BesitzBleibtNicht)
        return "Besitzer und Gruppe der Datei lassen sich nicht \u00FCbernehmen; sie bleibt, wie sie war";
    return systemfehler(errnum);
}

// Writes all of `bytes`, through interrupted and partial writes.
int writeAll(FileSystem& fs, int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = fs.write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC; // no progress and no reason: the device takes no more
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// While a pipe is written, a reader that leaves must give an error to report,
// not end the process: SIGPIPE is held back on this thread and a pending one
// discarded afterwards.
class SigpipeHeld {
public:
    SigpipeHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    ~SigpipeHeld()
    {
        const timespec none{0, 0};
        while (sigtimedwait(&pipe_, nullptr, &none) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }

private:
    sigset_t pipe_, before_;
};

std::optional<std::string> writeInto(FileSystem& fs, const std::string& target, std::string_view bytes,
                                     bool fifo)
{
    // Not blocking on open: a FIFO without a reader would wait forever.
    const int fd = fs.open(target, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0);
    if (fd < 0) {
        if (errno == ENXIO && fifo)
            return "Niemand liest aus der FIFO";
        return fehler(errno);
    }
    int err = 0;
    const int flags = fs.fcntl(fd, F_GETFL, 0);
    if (flags < 0 || fs.fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
        err = errno;
    if (!err) {
        SigpipeHeld held;
        err = writeAll(fs, fd, bytes);
    }
    if (fs.close(fd) != 0 && !err && errno != EINTR)
        err = errno;
    if (err)
        return fehler(err);
    return std::nullopt;
}

// A name for the temporary file beside the target, short enough for any
// folder whatever the target's name.
std::string temporaryName(const std::string& folder, const std::string& name, unsigned attempt)
{
    static unsigned counter = 0;
    const unsigned long stamp = static_cast<unsigned long>(::getpid()) * 1000003UL +
                                static_cast<unsigned long>(std::time(nullptr)) + ++counter + attempt * 7919UL;
    std::string path = folder == "/" ? "/" : folder + "/";
    path += "." + name.substr(0, 64) + "." + std::to_string(stamp % 100000000UL) + ".tmp";
    return path;
}

// The old file's owner, group and permission bits on the new one; its
// owner and group first, as a change of owner clears set-id bits. A file
// that would change hands is not replaced.
int uebernimm(FileSystem& fs, int fd, const struct stat* old)
{
    if (!old)
        return 0;
    if (fs.fchown(fd, old->st_uid, old->st_gid) != 0)
        return BesitzBleibtNicht;
    fs.fchmod(fd, old->st_mode & 07777); // where the owner may set them
    return 0;
}

// The bytes into `fd`, the old file's owner and mode taken over, and all of
// it on the disk.
int fuelle(FileSystem& fs, int fd, std::string_view bytes, const struct stat* old)
{
    int err = uebernimm(fs, fd, old);
    if (!err)
        err = writeAll(fs, fd, bytes);
    if (!err && fs.fsync(fd) != 0)
        err = errno;
    return err;
}

// The rename itself on the disk; the file is whole either way.
void syncFolder(FileSystem& fs, const std::string& folder)
{
    if (const int dir = fs.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); dir >= 0) {
        fs.fsync(dir);
        fs.close(dir);
    }
}

// Closes the temporary file (NFS and full disks report late, at the close)
// and renames it over the target; on any failure it is removed.
std::optional<std::string> setzeEin(FileSystem& fs, int fd, int err, const std::string& temporary,
                                    const std::string& target)
{
    if (fs.close(fd) != 0 && !err)
        err = errno;
    if (!err && fs.rename(temporary, target) != 0)
        err = errno;
    if (err) {
        fs.unlink(temporary);
        return fehler(err);
    }
    syncFolder(fs, folderOf(target));
    return std::nullopt;
}

// The present way, where a folder's file system has no unnamed files: a
// hidden file beside the target, written and renamed.
std::optional<std::string> replaceNamed(FileSystem& fs, const std::string& target, std::string_view bytes,
                                        const struct stat* old)
{
    const std::string folder = folderOf(target);
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(folder, nameOf(target), attempt);
        fd = fs.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return fehler(errno);
    }
    if (fd < 0)
        return fehler(EEXIST);
    return setzeEin(fs, fd, fuelle(fs, fd, bytes, old), temporary, target);
}

// Gives the unnamed file in `fd` a name beside the target; the name, or
// empty with errno set.
std::string benenne(FileSystem& fs, int fd, const std::string& target)
{
    const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = temporaryName(folderOf(target), nameOf(target), attempt);
        if (fs.link(quelle, temporary) == 0)
            return temporary;
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

bool keineUnbenanntenDateien(int err)
{
    return err == EOPNOTSUPP || err == EISDIR || err == EINVAL || err == ENOENT;
}

// The file is written unnamed (O_TMPFILE): a kill while it is written
// leaves nothing behind. Only when it is whole on the disk does it get a
// name beside the target, for the moment until the rename.
std::optional<std::string> replace(FileSystem& fs, const std::string& target, std::string_view bytes,
                                   const struct stat* old)
{
    const int fd = fs.open(folderOf(target), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return keineUnbenanntenDateien(errno) ? replaceNamed(fs, target, bytes, old) : fehler(errno);
    int err = fuelle(fs, fd, bytes, old);
    std::string temporary;
    if (!err) {
        temporary = benenne(fs, fd, target);
        if (temporary.empty() && keineUnbenanntenDateien(errno)) {
            fs.close(fd); // no /proc to name it through: the present way
            return replaceNamed(fs, target, bytes, old);
        }
        if (temporary.empty())
            err = errno;
    }
    if (err) {
        fs.close(fd); // unnamed: nothing to remove
        return fehler(err);
    }
    return setzeEin(fs, fd, 0, temporary, target);
}

} // namespace

std::optional<std::string> schreibeDatei(const std::string& path, std::string_view bytes, FileSystem& fs)
{
    if (path.empty())
        return "Kein Dateiname angegeben";

    // Follow symbolic links to the file they name: that file is replaced.
    std::string target = path;
    struct stat st {};
    bool exists = false;
    for (int links = 0;; ++links) {
        if (fs.lstat(target, st) != 0) {
            if (errno != ENOENT)
                return fehler(errno);
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            break;
        }
        if (links == MaxLinks)
            return fehler(ELOOP);
        std::string link(4096, '\0');
        const ssize_t n = fs.readlink(target, link.data(), link.size());
        if (n < 0)
            return fehler(errno);
        if (static_cast<std::size_t>(n) >= link.size())
            return fehler(ENAMETOOLONG);
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : folderOf(target) + "/" + link;
    }

    if (!exists) {
        if (nameOf(target).empty())
            return fehler(ENOENT); // "folder/" of a folder that is not there
        return replace(fs, target, bytes, nullptr);
    }
    if (S_ISDIR(st.st_mode))
        return fehler(EISDIR);
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return writeInto(fs, target, bytes, S_ISFIFO(st.st_mode));
    if (!S_ISREG(st.st_mode))
        return "Kein normales Ziel (weder Datei noch Gerät zum Schreiben)";
    // A file the user may not write stays, even where its folder would let
    // the rename replace it.
    if (fs.access(target, W_OK) != 0)
        return fehler(errno);
    // Its other names would keep the old content and go their own way.
    if (st.st_nlink > 1)
        return "Die Datei hat weitere harte Links (" + std::to_string(st.st_nlink - 1) +
               "), die beim Ersetzen den alten Inhalt behielten; sie bleibt, wie sie war";
    return replace(fs, target, bytes, &st);
}

} // namespace pv
