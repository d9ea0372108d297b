#include "art/MaterialMirror.h"

#include "platform/core/SceneObject.h"

namespace art {

void MaterialMirror::Apply() {
    if (!source || !object()) return;
    auto* target = object()->GetComponent<platform::MeshRenderer>();
    if (!target) return;
    const platform::MaterialPtr wanted = source->MaterialFor(sourceSlot);
    if (target->MaterialFor(targetSlot) == wanted) return;
    auto list = target->materials();
    if (list.size() <= targetSlot) list.resize(targetSlot + 1);
    list[targetSlot] = wanted;
    target->SetMaterials(std::move(list));
}

}  // namespace art
