/*
 * Gives the screens one shared palette, so a change to a value here reaches every place that uses
 * the constant. Each colour is red, green, blue and alpha as fractions from 0 to 1.
 */
#pragma once
// The game's look on screen: colours and sizes shared by every screen.

#include "platform/core/Math.h"

namespace football::style {

inline constexpr platform::Vec4 kPitchDark{0.035f, 0.22f, 0.11f, 1.0f};
inline constexpr platform::Vec4 kPitchStripe{0.05f, 0.28f, 0.14f, 1.0f};
inline constexpr platform::Vec4 kPanel{0.04f, 0.07f, 0.10f, 0.92f};
// Same red, green and blue as kPanel, with only the alpha raised from 0.92 to 1. Change the two
// together to keep panels and full screens matching.
inline constexpr platform::Vec4 kScreen{0.04f, 0.07f, 0.10f, 1.0f};  // full-screen, opaque
inline constexpr platform::Vec4 kPanelEdge{1.0f, 0.78f, 0.18f, 1.0f};
inline constexpr platform::Vec4 kGold{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr platform::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Vec4 kShadow{0.0f, 0.0f, 0.0f, 0.45f};
inline constexpr platform::Vec4 kButtonGreen{0.10f, 0.55f, 0.25f, 1.0f};
inline constexpr platform::Vec4 kButtonBlue{0.12f, 0.35f, 0.70f, 1.0f};
inline constexpr platform::Vec4 kButtonRed{0.72f, 0.16f, 0.14f, 1.0f};
inline constexpr platform::Vec4 kButtonGrey{0.25f, 0.28f, 0.32f, 1.0f};

}  // namespace football::style
