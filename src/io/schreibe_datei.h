#pragma once
// Every file the programs write goes through here: it is written whole or
// not at all, and the reason is said when not.
//
// A regular file (or a new one) is written as an unnamed file in the
// target's folder (O_TMPFILE), every write checked, flushed to the disk
// (fsync), then linked beside the target under a temporary name, closed and
// checked, and renamed over the target in one step: a full disk, a failing
// device or a kill at any moment leaves the old file or the new one whole,
// never a truncated mix and never neither, and a kill while it is written
// leaves no file behind. Where the file system has no unnamed files (or
// there is no /proc to link one through) the file is written under the
// temporary name from the start, as before. On any failure the temporary
// file is removed and the target stays as it was. An existing file keeps
// its owner, group and permission bits (one whose owner or group cannot be
// kept is not replaced); one the user may not write is refused, and so is
// one with other hard links, which would keep the old content.
//
// A symbolic link is followed to what it names (that file is replaced, the
// link stays), as editors do. A character device or a FIFO is written into
// directly (`/dev/null`, `/dev/full`, a pipe to another program), never
// replaced; a FIFO nobody reads from is refused rather than waited for.
// Anything else that is no regular file (a folder, a socket, a block device)
// is refused.

#include <optional>
#include <string>
#include <string_view>

#include "file_system.h"

namespace pv {

// Nothing when `bytes` are in `path`; else the German reason (without the
// name), for example "Kein Platz mehr auf dem Gerät".
std::optional<std::string> schreibeDatei(const std::string& path, std::string_view bytes,
                                         FileSystem& fs = posixFileSystem());

} // namespace pv
