#pragma once
// The debug log: plain lines to stderr and to a log file in the user's data directory.
// Tests capture lines with LogCapture and assert on exact texts.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes one line to the log.
void DebugLog(std::string_view line);

namespace logging {
// The previous run's log is kept under the log's name with this suffix ("football.log.1").
inline constexpr const char* kPreviousSuffix = ".1";
// Opens a fresh log file, first renaming the one there to path + kPreviousSuffix (replacing an
// older one); lines go only to stderr until this is called. A path holding something other than
// a regular file is left alone and the log stays on stderr.
void OpenFile(const std::string& path);
void CloseFile();
// Stops lines reaching stderr (the file and captures still get them).
void SetQuiet(bool quiet);
}  // namespace logging

// Collects every line logged while it lives; captures nest.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    int Count(std::string_view line) const;
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    void Clear() { lines_.clear(); }

  private:
    friend void DebugLog(std::string_view line);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

}  // namespace platform
