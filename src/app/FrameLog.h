#pragma once
// `--frame-log FILE`: one JSON object a line for every frame the loop runs, for the benchmarks
// (start-up time, frame rate, CPU per frame, draw calls). Each line holds the frame's number,
// the wall clock ("t", seconds since the epoch, so a script can compare it with the moment it
// launched the game), the main thread's CPU seconds since the previous line, the picture's draw
// calls and fragment invocations (-1: not counted) and what the game shows ("title", "menu",
// "play", "celebration", "scene" for anything else).

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {
class Engine;
class Renderer;
}  // namespace platform

namespace football {

// What the benchmarks tell apart: the title, the game scene's main menu, play, a goal
// celebration; anything else (other screens, a match before play) is "scene".
std::string FrameLogState(const platform::Engine& engine);

class FrameLog {
  public:
    FrameLog() = default;
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // False, with the reason in error, when the file cannot be made.
    bool Open(const std::string& path, std::string& error);
    void Record(const platform::Engine& engine, const platform::Renderer* renderer);

  private:
    std::FILE* file_ = nullptr;
    std::int64_t frame_ = 0;
    double lastCpu_ = -1.0;
};

}  // namespace football
