/*
 * Measures how well the match camera shows the ball and the user's footballer, and turns the
 * counts into the report's figures. Observe adds at most one frame per call to the meter's
 * counters, Result reads them without changing them, and Reset clears them for the next match.
 * What is looked up in a scene is kept until another scene is seen.
 */
#include "app/AutoplayView.h"

#include <algorithm>
#include <cmath>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "ui/MatchView.h"
#include "ui/UserMarker.h"
#include "vocabulary/PitchLayout.h"

namespace football {

namespace {
// Divided by a whole power of ten, so the text shows no float noise ("0.9933", not
// "0.9933000000000001").
double Rounded(double v, double perUnit) {
    // 12.3456 with perUnit 100 becomes 1234.56, then 1235, then 12.35.
    return std::round(v * perUnit) / perUnit;
}
}  // namespace

nlohmann::ordered_json AutoplayView::ToJson() const {
    nlohmann::ordered_json j;
    j["ball_in_safe_area"] = Rounded(ballInSafeArea, 1e4);
    j["ball_px_median"] = Rounded(ballPxMedian, 100.0);
    j["user_marker_frames"] = Rounded(userMarkerFrames, 1e4);
    j["live_frames"] = liveFrames;
    return j;
}

void ViewMeter::Reset() {
    live_ = safe_ = marked_ = 0;
    diameters_.clear();
    // Zero makes the next measured frame work out the HUD rectangles afresh; the scene's objects
    // stay cached.
    refreshIn_ = 0;
}

void ViewMeter::Observe(platform::Engine& engine) {
    const MatchController* mc = MatchController::instance;
    if (!mc || !mc->PlayingMatch || mc->IsBallExit || mc->IsGoalScored || mc->IsPenaltyShooting ||
        !mc->BallTransform)
        return;
    if (!engine.scene()) return;
    const platform::Scene& scene = *engine.scene();
    if (&scene != scene_) {
        scene_ = &scene;
        keepOutObjects_ = matchview::KeepOutObjects(scene);
        marker_ = nullptr;
        for (const auto& root : scene.roots())
            if (!marker_) marker_ = root->GetComponentInChildren<UserMarker>(true);
        refreshIn_ = 0;
    }
    const platform::Camera* camera = matchview::MatchCamera(scene);
    // A frame without a match camera is left out of the total too, so it does not lower the
    // shares.
    if (!camera) return;
    // The rectangles serve the frame that computes them and the next 15 measured ones, as the
    // counter runs from 15 down to 0.
    if (refreshIn_-- <= 0) {
        keepOut_ = matchview::KeepOutRects(keepOutObjects_);
        refreshIn_ = kKeepOutRefreshFrames;
    }
    const platform::Vec2 screen = engine.input().screenSize();
    const BallOnScreen ball = matchview::ProjectBall(*camera, mc->BallTransform->position(),
                                                     pitch::kBallDrawRadius, screen);
    ++live_;
    if (ball.inFront && matchview::InSafeArea(ball.centre, screen, keepOut_)) ++safe_;
    // A ball behind the camera counts as 0 pixels, which keeps one entry per live frame.
    diameters_.push_back(ball.inFront ? ball.diameter : 0.0f);
    if (marker_ && mc->SelectedPlayer && marker_->marked() == mc->SelectedPlayer) ++marked_;
}

AutoplayView ViewMeter::Result() const {
    AutoplayView v;
    v.liveFrames = live_;
    // Without frames there is nothing to divide by and no middle element to read.
    if (live_ == 0) return v;
    v.ballInSafeArea = static_cast<double>(safe_) / static_cast<double>(live_);
    v.userMarkerFrames = static_cast<double>(marked_) / static_cast<double>(live_);
    // nth_element reorders its input, so it works on a copy. With an even count the upper middle
    // is taken: of four values, the third smallest.
    std::vector<float> d = diameters_;
    const auto mid = d.begin() + static_cast<std::ptrdiff_t>(d.size() / 2);
    std::nth_element(d.begin(), mid, d.end());
    v.ballPxMedian = *mid;
    return v;
}

}  // namespace football
