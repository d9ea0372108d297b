#include "ui/ModeScreenIntro.h"

#include "platform/tween/TweenSystem.h"

namespace football {

using platform::Axis;

void ModeScreenIntro::Start() {
    platform::TweenSystem* tweens = platform::TweenSystem::Current();
    if (!tweens) return;
    tweens->MoveFrom(soccer, Axis::Y, 3000.0f, 0.5f, 0.3f);
    tweens->MoveFrom(kick, Axis::Y, 3000.0f, 0.5f, 0.3f);
    tweens->MoveFrom(quickmatch, Axis::X, 3000.0f, 0.7f, 0.3f);
    tweens->MoveFrom(cupmatch, Axis::X, 3000.0f, 0.7f, 0.4f);
    tweens->MoveFrom(leaguematch, Axis::X, 3000.0f, 0.7f, 0.5f);
    tweens->MoveFrom(backbtn, Axis::X, 3000.0f, 0.7f, 0.7f);
}

void ModeScreenIntro::RemapReferences(const platform::CloneMap& map) {
    for (auto* p : {&soccer, &kick, &quickmatch, &cupmatch, &leaguematch, &backbtn}) map.Remap(*p);
}

}  // namespace football
