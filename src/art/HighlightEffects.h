#pragma once
// The four markers on the ground under a footballer, by the index of the footballer's
// highlight list: 0 selection marker (a yellow ring), 1 shot pending (a red burst), 2 sprint or
// press (a cyan double ring), 3 pass pending (a green dashed ring). Each is a flat, unlit,
// see-through mesh; rings turn slowly so they read as live. All start hidden.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace art {

inline constexpr int kHighlightCount = 4;

// The colour of the rings that mark the user's footballer and his pass target: a magenta that no
// kit of the shipped databases comes near, and that stands out on the grass.
inline constexpr platform::Vec4 kUserMarkerColour{1.0f, 0.1f, 0.85f, 1.0f};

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
    // A flat marker lying on the grass at its node's height, wider than the footballer's own
    // highlights so both show: a solid ring over a faint disc for the user's footballer, a
    // dashed ring for the pass target. Starts hidden.
    static platform::SceneObject* BuildUserMarker(platform::SceneObject& parent, bool passTarget);
};

}  // namespace art
