#pragma once
// Engine time. Game time is real time multiplied by the time scale; every wait of a timed
// routine and every physics step is measured in game time. Real time is for the loop only.

#include <cstdint>

namespace platform {

struct Time {
    static constexpr double kFixedStep = 0.02;          // seconds of game time per physics step
    static constexpr double kMaxFrameStep = 1.0 / 3.0;  // a stalled frame counts as this, at most
    static constexpr double kEpsilon = 1e-9;            // tolerance of game-time comparisons

    double scale = 1.0;              // time scale; 0 freezes game time, waits and physics
    double deltaTime = 0.0;          // game time of the current frame
    double unscaledDeltaTime = 0.0;  // real time of the current frame, after the clamp
    double time = 0.0;               // game time since the engine started
    double realTime = 0.0;           // real time since the engine started
    std::uint64_t frameCount = 0;    // frames begun so far; the first frame is 1
    int targetFrameRate = 60;        // frames per second the loop aims at
    int fixedStepsThisFrame = 0;     // physics steps run in the current frame
    double fixedAccumulator = 0.0;   // game time not yet consumed by physics steps

    float DeltaTime() const { return static_cast<float>(deltaTime); }
};

}  // namespace platform
