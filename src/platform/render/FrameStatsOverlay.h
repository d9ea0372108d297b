#pragma once
// The F3 overlay: frame time and frames per second over the last second or so, drawn in the top
// left corner over everything else.

#include <array>

#include "platform/ui/DrawList.h"

namespace platform {

class FrameStatsOverlay {
  public:
    static constexpr int kWindow = 120;  // frames averaged

    bool visible = false;
    void Toggle() { visible = !visible; }

    // One frame of real time (seconds) and the CPU time the frame took to make (seconds).
    void AddFrame(double frameSeconds, double cpuSeconds);
    double AverageFrameSeconds() const;
    double WorstFrameSeconds() const;
    double AverageCpuSeconds() const;
    double Fps() const;
    // "60 fps  16.7 ms (worst 18.0)  cpu 4.2 ms"
    std::string Text() const;
    // The overlay's commands for a window of this size (empty when hidden).
    const DrawList& Build(Vec2 windowSize);

  private:
    std::array<double, kWindow> frame_{};
    std::array<double, kWindow> cpu_{};
    int count_ = 0, next_ = 0;
    DrawList list_;
};

}  // namespace platform
