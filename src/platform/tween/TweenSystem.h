#pragma once
// Move-from tweens: an object jumps to a start coordinate on one world axis and eases back to
// where it stood, over a duration after a delay, in game time (so a slower time scale makes it
// slower). During the delay it stands at the start coordinate; the other two coordinates are
// left to the object. A tween of an object that is destroyed, or of a scene that unloads, is
// dropped; several tweens may move one object on different axes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/tween/Ease.h"

namespace platform {

class Engine;
class SceneObject;

enum class Axis { X = 0, Y = 1, Z = 2 };

using TweenId = std::uint64_t;

class TweenSystem : public Subsystem {
  public:
    // Adds itself to the engine; removes itself when destroyed.
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem* Current();

    // Starts a move-from on the object's world position; places the object at the start at once.
    // Returns 0 (and logs) for a null or template object.
    TweenId MoveFrom(SceneObject* object, Axis axis, float from, float duration, float delay,
                     Ease ease = Ease::InOutQuad);
    // The same with the curve named ("easeInOutQuad"); an unknown name is logged and eases
    // linearly.
    TweenId MoveFrom(SceneObject* object, Axis axis, float from, float duration, float delay,
                     std::string_view easeName);

    // Ends a tween where it is now.
    void Cancel(TweenId id);
    // Ends every tween of an object where it is now (the system calls this when it dies).
    void CancelAll(const SceneObject* object);
    bool IsTweening(const SceneObject* object) const;
    std::size_t activeCount() const { return tweens_.size(); }

    void PostUpdate() override;  // advances every tween by this frame's game time
    void SceneUnloading(Scene& scene) override;

  private:
    struct Tween {
        TweenId id = 0;
        SceneObject* object = nullptr;
        int axis = 0;
        float from = 0, to = 0, duration = 0, delay = 0;
        double elapsed = 0;
        Ease ease = Ease::InOutQuad;
    };
    static void Apply(const Tween& t);

    Engine& engine_;
    TweenSystem* previous_ = nullptr;
    std::vector<Tween> tweens_;
    TweenId nextId_ = 1;
};

}  // namespace platform
