/*
 * Keeps recent frame times in two parallel rings and turns them into text and draw commands.
 * AddFrame feeds both rings, the timing queries recompute from them on each call and give 0 before
 * the first frame, and Build places two text lines on a dark box.
 */
#include "platform/render/FrameStatsOverlay.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void FrameStatsOverlay::AddFrame(double frameSeconds, double cpuSeconds) {
    frame_[next_] = frameSeconds;
    cpu_[next_] = cpuSeconds;
    // Slots fill from 0, so the first count_ entries are valid even before the ring wraps; after
    // that the oldest frame is overwritten.
    next_ = (next_ + 1) % kWindow;
    count_ = std::min(count_ + 1, kWindow);
}

double FrameStatsOverlay::AverageFrameSeconds() const {
    double sum = 0;
    for (int i = 0; i < count_; ++i) sum += frame_[i];
    return count_ ? sum / count_ : 0.0;
}

double FrameStatsOverlay::WorstFrameSeconds() const {
    return count_ ? *std::max_element(frame_.begin(), frame_.begin() + count_) : 0.0;
}

double FrameStatsOverlay::AverageCpuSeconds() const {
    double sum = 0;
    for (int i = 0; i < count_; ++i) sum += cpu_[i];
    return count_ ? sum / count_ : 0.0;
}

// The inverse of the mean time, not the mean of the rates: frames of 10 and 30 ms give 1 / 0.020 =
// 50, not 67.
double FrameStatsOverlay::Fps() const {
    const double avg = AverageFrameSeconds();
    return avg > 0 ? 1.0 / avg : 0.0;
}

std::string FrameStatsOverlay::Text() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.0f fps  %.1f ms (worst %.1f)  cpu %.1f ms", Fps(),
                  AverageFrameSeconds() * 1000.0, WorstFrameSeconds() * 1000.0,
                  AverageCpuSeconds() * 1000.0);
    return buf;
}

std::string FrameStatsOverlay::RenderText() const {
    char buf[96];
    if (fragments_ >= 0)
        std::snprintf(buf, sizeof buf, "draws %d  fragments %.2f M", drawCalls_,
                      static_cast<double>(fragments_) * 1e-6);
    else
        std::snprintf(buf, sizeof buf, "draws %d  fragments n/a", drawCalls_);
    return buf;
}

// Returns the member list, which the next Build clears and refills.
const DrawList& FrameStatsOverlay::Build(Vec2 windowSize) {
    list_.Clear();
    if (!visible) return list_;
    const float w = std::min(windowSize.x - 16.0f, 380.0f);
    DrawCommand bg;
    bg.kind = DrawCommand::Kind::Rect;
    bg.rect = {8, 8, w, 52};
    bg.color = {0, 0, 0, 0.6f};
    bg.cornerRadius = 6;
    list_.commands.push_back(bg);
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.rect = {16, 8, w - 16, 30};
    text.text = Text();
    text.fontSize = 15;
    text.align = TextAlign::Left;
    text.wrap = false;
    text.color = {0.7f, 1.0f, 0.7f, 1.0f};
    list_.commands.push_back(text);
    // The pushed command was a copy, so it can be changed for the second line, from y = 30 to the
    // box's bottom at 60.
    text.rect.y += 22;
    text.text = RenderText();
    list_.commands.push_back(text);
    return list_;
}

}  // namespace platform
