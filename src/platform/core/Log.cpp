#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {
std::FILE* g_file = nullptr;
bool g_quiet = false;
LogCapture* g_capture = nullptr;
}  // namespace

void DebugLog(std::string_view line) {
    if (!g_quiet) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (g_file) {
        std::fwrite(line.data(), 1, line.size(), g_file);
        std::fputc('\n', g_file);
        std::fflush(g_file);
    }
    for (LogCapture* c = g_capture; c; c = c->previous_) c->lines_.emplace_back(line);
}

namespace logging {
void OpenFile(const std::string& path) {
    CloseFile();
    // Something other than a regular file in the log's place (a FIFO would block the start) is
    // left alone; so is a symbolic link, which the log never follows.
    struct stat st {};
    const bool present = ::lstat(path.c_str(), &st) == 0;
    if (present && !S_ISREG(st.st_mode)) {
        DebugLog("log: " + path + " is not a regular file; logging to stderr only");
        return;
    }
    // The previous run's log is kept: it tells what happened before a restart.
    if (present && std::rename(path.c_str(), (path + kPreviousSuffix).c_str()) != 0)
        DebugLog("log: cannot keep the previous log as " + path + kPreviousSuffix + ": " +
                 std::strerror(errno));
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) g_file = ::fdopen(fd, "w");
    if (!g_file) {
        if (fd >= 0) ::close(fd);
        DebugLog("log: cannot open " + path + "; logging to stderr only");
    }
}
void CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}
void SetQuiet(bool quiet) {
    g_quiet = quiet;
}
}  // namespace logging

LogCapture::LogCapture() : previous_(g_capture) {
    g_capture = this;
}

LogCapture::~LogCapture() {
    // Captures end in reverse order of creation.
    g_capture = previous_;
}

int LogCapture::Count(std::string_view line) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l == line) ++n;
    return n;
}

}  // namespace platform
