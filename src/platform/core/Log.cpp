#include "platform/core/Log.h"

#include <cstdio>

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
    g_file = std::fopen(path.c_str(), "w");
    if (!g_file) DebugLog("log: cannot open " + path + "; logging to stderr only");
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
