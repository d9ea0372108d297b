#pragma once
// How hard the computer's side plays. Only the computer's side changes: its outfield running
// speed, how exactly it passes and shoots, how quickly its keeper reacts and what he holds, and
// whether its shoot-out choices read the user's. Normal is the game's own rules.

#include <optional>
#include <string_view>

namespace football {

enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

struct DifficultyTuning {
    float runSpeedFactor;     // the computer's outfield footballers' running speed
    float passSpreadDegrees;  // each computer pass leaves up to this far off its line
    float shotSpreadDegrees;  // each computer shot likewise
    double keeperDiveDelay;   // seconds from reading a shot to leaving the ground
    float keeperCatchFactor;  // the computer keeper's catch speed, relative to the user's
    bool shootOutReadsUser;   // the computer's spot and dive take the user's choice into account
};

inline constexpr DifficultyTuning kEasyTuning{0.85f, 6.0f, 7.0f, 0.15, 0.8f, true};
inline constexpr DifficultyTuning kNormalTuning{1.0f, 0.0f, 0.0f, 0.05, 1.0f, true};
inline constexpr DifficultyTuning kHardTuning{1.08f, 0.0f, 0.0f, 0.05, 1.15f, false};

constexpr const DifficultyTuning& TuningOf(Difficulty d) {
    return d == Difficulty::Easy   ? kEasyTuning
           : d == Difficulty::Hard ? kHardTuning
                                   : kNormalTuning;
}

// "easy", "normal", "hard": the command line's and the report's names.
constexpr std::string_view DifficultyName(Difficulty d) {
    return d == Difficulty::Easy ? "easy" : d == Difficulty::Hard ? "hard" : "normal";
}

// "Easy", "Normal", "Hard": the settings panel's.
constexpr std::string_view DifficultyLabel(Difficulty d) {
    return d == Difficulty::Easy ? "Easy" : d == Difficulty::Hard ? "Hard" : "Normal";
}

inline std::optional<Difficulty> ParseDifficulty(std::string_view name) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
        if (name == DifficultyName(d)) return d;
    return std::nullopt;
}

// A stored number back to a level; anything else is Normal.
constexpr Difficulty DifficultyFromInt(int value) {
    return value == 0 ? Difficulty::Easy : value == 2 ? Difficulty::Hard : Difficulty::Normal;
}

}  // namespace football
