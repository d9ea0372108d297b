#pragma once
// Easing curves by name: "linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic",
// "easeOutCubic", "easeInOutCubic", "easeInOutSine", "easeOutBack". Each maps 0..1 to a value
// that starts at 0 and ends at 1.

#include <optional>
#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutBack
};

inline constexpr std::string_view kEaseInOutQuad = "easeInOutQuad";

// The curve of a name; none for a name that is not known.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);
// The curve at t (clamped to 0..1).
float Evaluate(Ease ease, float t);

}  // namespace platform
