#include "ui/MiniFieldObject.h"

#include "match/MatchController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "vocabulary/MinimapLayout.h"

namespace football {

using platform::Vec3;

Vec3 MiniFieldObject::DotPosition(const Vec3& target) {
    const platform::Vec2 dot = minimap::DotFor(target.x, target.z);
    return {dot.x, dot.y, minimap::kDotZ};
}

void MiniFieldObject::Start() {
    matchController = MatchController::instance;
    if (!TargetObjectTransform)
        platform::DebugLog("MiniFieldObject: '" + object()->name() +
                           "' has no target; the dot stays put");
}

void MiniFieldObject::Update() {
    if (!matchController || !matchController->PlayingMatch || !TargetObjectTransform) return;
    object()->SetLocalPosition(DotPosition(TargetObjectTransform->localPosition()));
}

void MiniFieldObject::RemapReferences(const platform::CloneMap& map) {
    map.Remap(TargetObjectTransform);
    map.Remap(matchController);
}

}  // namespace football
