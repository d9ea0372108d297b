/*
 * Queues one fly-in per title object at start; with no current tween system, nothing is queued.
 */
#include "ui/TitleScreenIntro.h"

#include "platform/tween/TweenSystem.h"

namespace football {

using platform::Axis;

void TitleScreenIntro::Start() {
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) return;
    // Object, axis, start coordinate (off screen), duration, delay: quadratic ease-in-out.
    tweens->MoveFrom(play, Axis::Y, 2000.0f, 1.0f, 0.3f);
    // Delay plus duration gives the finish: this one lands at 0.6 s, the play button at 1.3 s.
    tweens->MoveFrom(soccer, Axis::Y, 2000.0f, 0.5f, 0.1f);
    tweens->MoveFrom(kick, Axis::Y, 2000.0f, 0.5f, 0.2f);
    tweens->MoveFrom(soccerboy, Axis::Y, 2000.0f, 0.5f, 0.2f);
    tweens->MoveFrom(settingbtn, Axis::X, 3000.0f, 0.7f, 0.3f);
    tweens->MoveFrom(morebtn, Axis::X, 3000.0f, 0.7f, 0.3f);
    tweens->MoveFrom(privacybtn, Axis::Y, 2000.0f, 1.0f, 0.3f);
}

void TitleScreenIntro::RemapReferences(const platform::CloneMap& map) {
    // Pointers to the members are listed so that Remap acts on the fields themselves, not on
    // copies.
    for (auto* p : {&soccer, &kick, &soccerboy, &play, &settingbtn, &morebtn, &privacybtn})
        map.Remap(*p);
}

}  // namespace football
