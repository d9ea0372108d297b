#include "art/MaterialMirror.h"

#include "platform/core/SceneObject.h"

namespace art {

void MaterialMirror::LateUpdate() {
    if (source && source == seenSource_ && target_ &&
        source->materialsVersion() == sourceVersion_ &&
        target_->materialsVersion() == targetVersion_)
        return;
    Apply();
}

void MaterialMirror::Apply() {
    target_ = nullptr;
    if (!source || !object()) return;
    auto* target = object()->GetComponent<platform::MeshRenderer>();
    if (!target) return;
    const platform::MaterialPtr wanted = source->MaterialFor(sourceSlot);
    if (target->MaterialFor(targetSlot) != wanted) {
        auto list = target->materials();
        if (list.size() <= targetSlot) list.resize(targetSlot + 1);
        list[targetSlot] = wanted;
        target->SetMaterials(std::move(list));
    }
    target_ = target;
    seenSource_ = source;
    sourceVersion_ = source->materialsVersion();
    targetVersion_ = target->materialsVersion();
}

}  // namespace art
