#pragma once
// The autoplay report's `view` figures of one match: what a person watching the match camera
// would have seen of the ball and of the marked footballer, measured on every open-play frame
// from the camera and HUD layout at the run's screen size (1280x720 unless --size says
// otherwise). Headless runs compute them from the same maths without drawing.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/DrawList.h"

namespace platform {
class Engine;
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class UserMarker;

struct AutoplayView {
    std::int64_t liveFrames = 0;    // open-play frames measured
    double ballInSafeArea = 0.0;    // share of them with the ball inside the safe area
    double ballPxMedian = 0.0;      // the ball's median diameter in pixels
    double userMarkerFrames = 0.0;  // share of them with the user's footballer marked

    // {"ball_in_safe_area", "ball_px_median", "user_marker_frames", "live_frames"}
    nlohmann::ordered_json ToJson() const;
};

class ViewMeter {
  public:
    // Starts a new match's count.
    void Reset();
    // Counts the frame just drawn if play is open (not stopped, no restart, no goal, no
    // shoot-out).
    void Observe(platform::Engine& engine);
    AutoplayView Result() const;

  private:
    static constexpr int kKeepOutRefreshFrames = 15;  // the HUD moves only when panels change

    std::int64_t live_ = 0, safe_ = 0, marked_ = 0;
    std::vector<float> diameters_;
    const platform::Scene* scene_ = nullptr;
    std::vector<const platform::SceneObject*> keepOutObjects_;
    std::vector<platform::UIRect> keepOut_;
    int refreshIn_ = 0;
    UserMarker* marker_ = nullptr;
};

}  // namespace football
