/*
 * Moves objects along one axis from a start coordinate to where they stood. MoveFrom checks the
 * object, records the tween and places the object at once; PostUpdate then adds the frame's time,
 * lets Apply compute the position from the total elapsed time, and erases tweens that have
 * arrived. Tweens hold raw object pointers, so CancelAll, called through TweenWatch, must run
 * before an object is gone.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenWatch.h"

namespace platform {

namespace {
TweenSystem* g_current = nullptr;
// Durations and delays come as floats (0.3f is 0.30000001...): compare at float precision.
constexpr double kTweenEpsilon = 1e-6;
}  // namespace

// Becomes the current system and remembers the one before it. The destructor puts that one back,
// so nested systems must be destroyed in reverse order of creation.
TweenSystem::TweenSystem(Engine& engine) : engine_(engine), previous_(g_current) {
    g_current = this;
    engine_.AddSubsystem(this);
}

TweenSystem::~TweenSystem() {
    engine_.RemoveSubsystem(this);
    g_current = previous_;
}

TweenSystem* TweenSystem::Current() {
    return g_current;
}

TweenId TweenSystem::MoveFrom(SceneObject* object, Axis axis, float from, float duration,
                              float delay, Ease ease) {
    if (!object || object->IsTemplate() || object->pendingDestroy()) {
        DebugLog("tween refused: no live object to move");
        return 0;
    }
    const int a = static_cast<int>(axis);
    if (a < 0 || a > 2) {
        DebugLog("tween of \"" + object->name() + "\" refused: axis " + std::to_string(a));
        return 0;
    }
    // One watch per object is enough, since CancelAll drops its tweens on every axis.
    if (!object->GetComponent<TweenWatch>()) object->AddComponent<TweenWatch>();
    Tween t;
    t.id = nextId_++;
    t.object = object;
    t.axis = a;
    t.from = from;
    // Must be read before Apply below moves the object to the start coordinate.
    t.to = object->position()[a];
    t.duration = std::max(0.0f, duration);
    t.delay = std::max(0.0f, delay);
    t.ease = ease;
    Apply(t);
    tweens_.push_back(t);
    return t.id;
}

TweenId TweenSystem::MoveFrom(SceneObject* object, Axis axis, float from, float duration,
                              float delay, std::string_view easeName) {
    std::optional<Ease> ease = EaseFromName(easeName);
    if (!ease) DebugLog("easing \"" + std::string(easeName) + "\" is not known; linear used");
    return MoveFrom(object, axis, from, duration, delay, ease.value_or(Ease::Linear));
}

void TweenSystem::Apply(const Tween& t) {
    // With delay 0.5 and duration 1, elapsed 0.25 gives -0.25 and the object stays at from;
    // elapsed 1.0 gives 0.5, halfway through the curve's time.
    const double moving = t.elapsed - t.delay;
    float value = t.from;
    // Tested first, so a zero duration ends here and is never a divisor.
    if (moving + kTweenEpsilon >= t.duration)
        value = t.to;
    else if (moving > 0.0)
        value =
            t.from + (t.to - t.from) * Evaluate(t.ease, static_cast<float>(moving / t.duration));
    // Read afresh each time, so movement on the other two axes is kept.
    Vec3 p = t.object->position();
    p[t.axis] = value;
    t.object->SetPosition(p);
}

void TweenSystem::PostUpdate() {
    const double dt = engine_.time().deltaTime;
    for (Tween& t : tweens_) {
        t.elapsed += dt;
        Apply(t);
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [](const Tween& t) {
                                     // The same test as in Apply, so a tween is erased only after
                                     // the object was set to its exact end coordinate.
                                     return t.elapsed - t.delay + kTweenEpsilon >= t.duration;
                                 }),
                  tweens_.end());
}

void TweenSystem::Cancel(TweenId id) {
    tweens_.erase(
        std::remove_if(tweens_.begin(), tweens_.end(), [id](const Tween& t) { return t.id == id; }),
        tweens_.end());
}

void TweenSystem::CancelAll(const SceneObject* object) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [object](const Tween& t) { return t.object == object; }),
                  tweens_.end());
}

bool TweenSystem::IsTweening(const SceneObject* object) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [object](const Tween& t) { return t.object == object; });
}

void TweenSystem::SceneUnloading(Scene&) {
    tweens_.clear();
}

}  // namespace platform
