/*
 * Reads and replaces whole files through POSIX descriptors, reporting failure by return value and
 * message. A read opens first and then checks the open descriptor, so the checks and the bytes
 * concern the same file even if the path is replaced meanwhile. A write resolves links, fills and
 * syncs a temporary file, renames it over the target and finally syncs the directory. Error text
 * is taken from errno before cleanup calls such as close or unlink can change it.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::string Kind(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    // Empty stands for a regular file; WriteFileAtomically takes any other text as a reason to
    // refuse.
    if (S_ISREG(mode)) return "";
    return "not a regular file";
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Loops because write may accept only part of the data: if it takes 4 of 10 bytes, p moves on by 4
// and left becomes 6. Empty text succeeds without a write. On false, errno still holds the failure
// for the caller's message.
bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename changes the directory, so syncing the file alone does not make its new name durable.
// Failures are ignored, since the replacement has already happened. A bare file name has an empty
// parent path, hence the "." fallback.
void SyncDirectory(const std::string& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileRead ReadRegularFile(const std::string& path, std::size_t limit) {
    FileRead r;
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of hanging.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        // A path through a file ("a/b" where a is a file) names nothing either.
        r.status =
            e == ENOENT || e == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Refused;
        r.error = path + ": cannot be read (" + ErrnoText(e) + ")";
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.error = path + ": cannot be read (" + ErrnoText(errno) + ")";
        ::close(fd);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.error = path + ": is " + Kind(st.st_mode) + ", not a regular file";
        ::close(fd);
        return r;
    }
    // Refuses early by the reported size; the loop below checks again against the bytes really
    // read.
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        r.error = path + ": is larger than the limit of " + std::to_string(limit) + " bytes";
        ::close(fd);
        return r;
    }
    // Read until the end, but never past the limit: the file may grow while it is read.
    std::string text;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = path + ": cannot be read (" + ErrnoText(errno) + ")";
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(n));
        // Checked after each append, so text overshoots the limit by at most one 64 KiB buffer. A
        // file of exactly limit bytes is accepted.
        if (text.size() > limit) {
            r.error = path + ": is larger than the limit of " + std::to_string(limit) + " bytes";
            ::close(fd);
            return r;
        }
    }
    ::close(fd);
    r.status = FileRead::Status::Ok;
    r.text = std::move(text);
    return r;
}

std::string NonRegularKind(const std::string& path) {
    struct stat st {};
    // Nothing at the path also gives empty, which lets a write create a new file.
    if (::lstat(path.c_str(), &st) != 0) return "";
    if (S_ISLNK(st.st_mode)) {
        if (::stat(path.c_str(), &st) != 0) return "a symbolic link to nothing";
    }
    return Kind(st.st_mode);
}

std::string TemporaryPrefixFor(const std::string& path) {
    return path + ".tmp-";
}

bool WriteFileAtomically(const std::string& path, std::string_view text, std::string& error,
                         WriteSteps steps) {
    // A symbolic link stays a link: its target is what gets replaced.
    std::string target = path;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        const fs::path resolved = fs::canonical(path, ec);
        if (ec) {
            error = path + ": is a symbolic link to nothing";
            return false;
        }
        target = resolved.string();
    }
    if (const std::string kind = NonRegularKind(target); !kind.empty()) {
        error = path + ": is " + kind + ", not a regular file";
        return false;
    }
    // Built from the resolved target, not the link, because rename cannot cross filesystems.
    std::string temp = TemporaryPrefixFor(target) + "XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    // mkstemp needs a writable, null-terminated buffer, as it replaces the X characters in place.
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        error = "cannot create " + temp + ": " + ErrnoText(errno);
        return false;
    }
    temp = name.data();
    ::fchmod(fd, 0644);
    bool ok = WriteAll(fd, text);
    if (!ok) error = "cannot write " + temp + ": " + ErrnoText(errno);
    if (ok && ::fsync(fd) != 0) {
        error = "cannot sync " + temp + ": " + ErrnoText(errno);
        ok = false;
    }
    // Closes even after a failure, but keeps the earlier error message.
    if (::close(fd) != 0 && ok) {
        error = "cannot close " + temp + ": " + ErrnoText(errno);
        ok = false;
    }
    if (ok && steps == WriteSteps::StopBeforeRename) {
        error = "stopped before replacing " + path;
        return false;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        error = "cannot replace " + path + ": " + ErrnoText(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncDirectory(fs::path(target).parent_path().string());
    return true;
}

}  // namespace platform
