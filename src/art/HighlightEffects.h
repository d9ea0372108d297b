#pragma once
// The four markers on the ground under a footballer, by the index of the footballer's
// highlight list: 0 selection marker (a yellow ring), 1 shot pending (a red burst), 2 sprint or
// press (a cyan double ring), 3 pass pending (a green dashed ring). Each is a flat, unlit,
// see-through mesh; rings turn slowly so they read as live. All start hidden.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace art {

inline constexpr int kHighlightCount = 4;

// Turns its node about the vertical axis (in game time, so it stops when the game pauses).
class Spinner : public platform::ComponentOf<Spinner> {
  public:
    float degreesPerSecond = 90.0f;
    void Update() override;
};

class HighlightEffects {
  public:
    // Adds the four markers under footballer, whose node stands groundHeight above the grass.
    static std::array<platform::SceneObject*, kHighlightCount> Build(
        platform::SceneObject& footballer, float groundHeight = 1.0f);
};

}  // namespace art
