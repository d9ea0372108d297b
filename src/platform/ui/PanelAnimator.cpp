/*
 * Drives a panel's visibility with one progress number from 0 to 1 and a state that says which way
 * it is moving. Triggers and activation set the state, Update moves progress, and Alpha, Scale and
 * Offset turn the current progress into what a layout pass applies.
 */
#include "platform/ui/PanelAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

void PanelAnimator::SetTrigger(const std::string& name) {
    if (name == kShowTrigger) {
        // A shown panel plays its show again; one that is hiding turns back from where it is.
        if (state_ == State::Shown) progress_ = 0.0f;
        // Progress is kept when a hide is interrupted: at 0.4 the show continues up from 0.4
        // instead of jumping.
        state_ = State::Showing;
    } else if (name == kHideTrigger) {
        if (state_ != State::Hidden) state_ = State::Hiding;
    } else {
        DebugLog("panel \"" + (object() ? object()->name() : std::string("?")) +
                 "\" has no trigger \"" + name + "\"; ignored");
    }
}

void PanelAnimator::Snap(bool shown) {
    state_ = shown ? State::Shown : State::Hidden;
    progress_ = shown ? 1.0f : 0.0f;
}

std::string PanelAnimator::CurrentClipName() const {
    if (state_ == State::Showing) return kShowTrigger;
    if (state_ == State::Hiding) return kHideTrigger;
    return {};
}

void PanelAnimator::OnEnable() {
    if (playShowOnEnable) {
        progress_ = 0.0f;
        state_ = State::Showing;
    } else {
        Snap(true);
    }
}

void PanelAnimator::Update() {
    const float dt = static_cast<float>(engine().time().unscaledDeltaTime);
    if (state_ == State::Showing) {
        // A duration of zero or less finishes in this update and avoids the division. With
        // showSeconds 0.25, a dt of 0.05 adds 0.2.
        progress_ = showSeconds > 0.0f ? progress_ + dt / showSeconds : 1.0f;
        // Snap also drops any overshoot, so progress ends at exactly 1.
        if (progress_ >= 1.0f) Snap(true);
    } else if (state_ == State::Hiding) {
        progress_ = hideSeconds > 0.0f ? progress_ - dt / hideSeconds : 0.0f;
        if (progress_ <= 0.0f) Snap(false);
    }
}

float PanelAnimator::Eased() const {
    const float t = std::clamp(progress_, 0.0f, 1.0f);
    // Out-cubic: quick to arrive, gentle to settle.
    const float u = 1.0f - t;
    // Halfway through, t = 0.5 gives 1 - 0.125 = 0.875.
    return 1.0f - u * u * u;
}

float PanelAnimator::Alpha() const {
    if (style == Style::Dip) {
        if (!IsPlaying()) return 0.0f;
        // The sine is 0 at both ends and peaks at progress 0.5, so show and hide look alike.
        return std::sin(3.14159265f * std::clamp(progress_, 0.0f, 1.0f));
    }
    return Eased();
}

float PanelAnimator::Scale() const {
    if (style != Style::FadeScale) return 1.0f;
    return hiddenScale + (1.0f - hiddenScale) * Eased();
}

Vec2 PanelAnimator::Offset(Vec2 canvasSize) const {
    const float away = 1.0f - Eased();
    switch (style) {
        case Style::SlideFromTop:
            // Canvas y runs up, so a positive offset starts one full canvas height above.
            return {0.0f, canvasSize.y * away};
        case Style::SlideFromBottom:
            return {0.0f, -canvasSize.y * away};
        case Style::SlideFromLeft:
            return {-canvasSize.x * away, 0.0f};
        case Style::SlideFromRight:
            return {canvasSize.x * away, 0.0f};
        default:
            return Vec2(0.0f);
    }
}

}  // namespace platform
