#pragma once
// The animation controller of a panel: the triggers "show" and "hide" play a short fade with a
// scale or a slide. "hide" ends with the panel invisible and ignoring presses, until "show" or a
// fresh activation; the panel manager deactivates the object afterwards. Activating the object
// plays the show animation (unless playShowOnEnable is off, when it simply appears).
// Panels animate in real time, so a panel opened while the game is paused (time scale 0) still
// appears; triggers act at once, so there is nothing left pending to reset.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

inline constexpr const char* kShowTrigger = "show";
inline constexpr const char* kHideTrigger = "hide";

class PanelAnimator : public ComponentOf<PanelAnimator> {
  public:
    enum class Style {
        Fade,
        FadeScale,
        SlideFromTop,
        SlideFromBottom,
        SlideFromLeft,
        SlideFromRight,
        // A transition overlay: each show or hide dips to full opacity and back; in between the
        // panel is clear and lets presses through.
        Dip
    };
    enum class State { Shown, Showing, Hiding, Hidden };

    Style style = Style::FadeScale;
    float showSeconds = 0.25f;
    float hideSeconds = 0.2f;
    float hiddenScale = 0.85f;  // FadeScale starts and ends at this scale
    bool playShowOnEnable = true;

    // Fires a trigger: "show" or "hide". Anything else is logged and ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& /*name*/) {}
    // Jumps to the end state at once (shown or hidden).
    void Snap(bool shown);

    State state() const { return state_; }
    bool IsPlaying() const { return state_ == State::Showing || state_ == State::Hiding; }
    // "show" or "hide" while one plays, else empty.
    std::string CurrentClipName() const;
    // 0 hidden .. 1 shown.
    float progress() const { return progress_; }

    // What the UI system applies to the panel and everything under it.
    float Alpha() const;
    float Scale() const;
    Vec2 Offset(Vec2 canvasSize) const;  // canvas units
    bool TakesPresses() const {
        return style != Style::Dip && (state_ == State::Shown || state_ == State::Showing);
    }

    void OnEnable() override;
    void Update() override;

  private:
    float Eased() const;
    State state_ = State::Shown;
    float progress_ = 1.0f;
};

}  // namespace platform
