#pragma once
// The F3 overlay: frame time and frames per second over the last second or so, and the last
// picture's draw calls and fragment-shader invocations, drawn in the top left corner over
// everything else.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/DrawList.h"

namespace platform {

class FrameStatsOverlay {
  public:
    static constexpr int kWindow = 120;  // frames averaged

    bool visible = false;
    void Toggle() { visible = !visible; }

    // One frame of real time (seconds) and the CPU time the frame took to make (seconds).
    void AddFrame(double frameSeconds, double cpuSeconds);
    // The last picture's draw calls and fragment invocations (-1: the driver cannot count them).
    void SetRenderCounts(int drawCalls, std::int64_t fragments) {
        drawCalls_ = drawCalls;
        fragments_ = fragments;
    }
    double AverageFrameSeconds() const;
    double WorstFrameSeconds() const;
    double AverageCpuSeconds() const;
    double Fps() const;
    // "60 fps  16.7 ms (worst 18.0)  cpu 4.2 ms"
    std::string Text() const;
    // "draws 412  fragments 3.52 M" (fragments "n/a" where they cannot be counted)
    std::string RenderText() const;
    // The overlay's commands for a window of this size (empty when hidden).
    const DrawList& Build(Vec2 windowSize);

  private:
    std::array<double, kWindow> frame_{};
    std::array<double, kWindow> cpu_{};
    int count_ = 0, next_ = 0;
    int drawCalls_ = 0;
    std::int64_t fragments_ = -1;
    DrawList list_;
};

}  // namespace platform
