#pragma once
// The minimap in its own layout units. A dot mirrors a pitch point (x, z) at
// (1.658 x - 0.9, 4.7 + 1.56 z); on this pitch that spans the rectangle below, so the minimap's
// drawing must cover it for every dot to land on the drawn pitch.

#include "platform/core/Math.h"
#include "vocabulary/PitchLayout.h"

namespace football::minimap {

inline constexpr float kScaleX = 1.658f;
inline constexpr float kOffsetX = -0.9f;
inline constexpr float kScaleY = 1.56f;
inline constexpr float kOffsetY = 4.7f;
inline constexpr float kDotZ = 3.3f;

constexpr platform::Vec2 DotFor(float pitchX, float pitchZ) {
    return {kScaleX * pitchX + kOffsetX, kOffsetY + kScaleY * pitchZ};
}

// The pitch's outline on the minimap: goal line to goal line, touch line to touch line.
inline constexpr platform::Vec2 kPitchMin = DotFor(-pitch::kGoalLineX, -pitch::kTouchLineZ);
inline constexpr platform::Vec2 kPitchMax = DotFor(pitch::kGoalLineX, pitch::kTouchLineZ);

}  // namespace football::minimap
