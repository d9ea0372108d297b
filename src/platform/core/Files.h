#pragma once
// Reading and writing the files the game keeps or is given, so that no file can hang, exhaust or
// crash it, and no save can leave half a file.
//
// Reads take regular files only (a FIFO would block, a device could be endless, a directory is
// not a file) and at most kMaxFileBytes; anything else is refused with a reason naming the file.
// Writes go to a temporary file with a name of their own in the target's directory, are synced,
// then renamed over the target, so a reader sees the old file or the new one, never a mix, and
// two writers never share a temporary file.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The largest file the game reads: far above any database, store or controller it ships or
// writes (the cup database is about 260 KB), far below what would strain memory.
inline constexpr std::size_t kMaxFileBytes = 4u << 20;

struct FileRead {
    enum class Status { Ok, Missing, Refused };
    Status status = Status::Refused;
    std::string text;   // the contents, when Ok
    std::string error;  // "<path>: <reason>", when not Ok

    bool ok() const { return status == Status::Ok; }
};

// Reads the whole of a regular file of at most `limit` bytes. A missing file is Missing; a
// directory, FIFO, socket or device, a file over the limit or a read error is Refused.
FileRead ReadRegularFile(const std::string& path, std::size_t limit = kMaxFileBytes);

// What kind of thing is at path when it is not a regular file ("a directory", "a FIFO", ...);
// empty when it is a regular file (through symbolic links) or nothing is there.
std::string NonRegularKind(const std::string& path);

// Where an atomic write stops: StopBeforeRename lets tests stand in for a crash after the
// temporary file is written (it is left behind, as a crash would leave it).
enum class WriteSteps { All, StopBeforeRename };

// Writes text to path atomically (see above). On failure returns false with error naming the
// file, and the file at path is untouched. The temporary name is "<path>.tmp-XXXXXX". A symbolic
// link stays a link and its target is replaced; a path that is something other than a regular
// file is refused.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error,
                         WriteSteps steps = WriteSteps::All);

// The prefix of every temporary file WriteFileAtomically makes for path.
std::string TemporaryPrefixFor(const std::string& path);

}  // namespace platform
