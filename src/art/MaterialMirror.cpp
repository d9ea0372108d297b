/*
 * Keeps one material slot of this object's renderer equal to a slot of another renderer. Start
 * does the first copy; after that, change notices from the watched renderers lead to Apply, but
 * only if the recorded version numbers show a difference. Watching lasts only while the component
 * is enabled, so OnEnable catches up on what was missed.
 */
#include "art/MaterialMirror.h"

#include "platform/core/SceneObject.h"

namespace art {

// Only the settings are copied; the watches are registered for the other object and must not be
// taken over.
MaterialMirror::MaterialMirror(const MaterialMirror& other)
    : ComponentOf<MaterialMirror>(other),
      source(other.source),
      sourceSlot(other.sourceSlot),
      targetSlot(other.targetSlot) {}

MaterialMirror::~MaterialMirror() {
    // Otherwise the renderers would keep a pointer to a destroyed watcher.
    WatchOnly(nullptr, nullptr);
}

void MaterialMirror::OnEnable() {
    // Off, it missed the changes: catch up, as a frame's first check would have.
    if (started_ && Stale()) Apply();
    WatchOnly(source, target_);
}

void MaterialMirror::Start() {
    started_ = true;
    Apply();
}

void MaterialMirror::OnDisable() {
    WatchOnly(nullptr, nullptr);
}

bool MaterialMirror::Stale() const {
    return !(source && source == seenSource_ && target_ &&
             source->materialsVersion() == sourceVersion_ &&
             target_->materialsVersion() == targetVersion_);
}

void MaterialMirror::MaterialsChanged(platform::MeshRenderer&) {
    // SetMaterials in Apply may report back here before the new versions are recorded; applying_
    // stops that from recursing.
    if (applying_ || !started_ || !IsActiveAndEnabled() || !Stale()) return;
    Apply();
}

void MaterialMirror::RendererGone(platform::MeshRenderer& renderer) {
    // Pointers are cleared without Unwatch, as the renderer is going away.
    if (watchedSource_ == &renderer) watchedSource_ = nullptr;
    if (watchedTarget_ == &renderer) watchedTarget_ = nullptr;
    if (source == &renderer) source = nullptr;
    if (target_ == &renderer) target_ = nullptr;
    if (seenSource_ == &renderer) seenSource_ = nullptr;
}

void MaterialMirror::WatchOnly(platform::MeshRenderer* source, platform::MeshRenderer* target) {
    if (watchedSource_ != source) {
        // One renderer may be both source and target, so it is let go only when the other role
        // does not use it.
        if (watchedSource_ && watchedSource_ != watchedTarget_) watchedSource_->Unwatch(this);
        watchedSource_ = source;
        if (source) source->Watch(this);
    }
    if (watchedTarget_ != target) {
        if (watchedTarget_ && watchedTarget_ != watchedSource_) watchedTarget_->Unwatch(this);
        watchedTarget_ = target;
        if (target) target->Watch(this);
    }
}

void MaterialMirror::Apply() {
    target_ = nullptr;
    if (!source || !object()) {
        WatchOnly(nullptr, nullptr);
        return;
    }
    auto* target = object()->GetComponent<platform::MeshRenderer>();
    if (!target) {
        WatchOnly(source, nullptr);
        return;
    }
    const platform::MaterialPtr wanted = source->MaterialFor(sourceSlot);
    if (target->MaterialFor(targetSlot) != wanted) {
        auto list = target->materials();
        // Grows the list to reach the slot: one material and slot 2 give three entries, the middle
        // one empty.
        if (list.size() <= targetSlot) list.resize(targetSlot + 1);
        list[targetSlot] = wanted;
        applying_ = true;
        target->SetMaterials(std::move(list));
        applying_ = false;
    }
    target_ = target;
    seenSource_ = source;
    // Read after the write, so that our own change does not count as stale.
    sourceVersion_ = source->materialsVersion();
    targetVersion_ = target->materialsVersion();
    if (IsActiveAndEnabled())
        WatchOnly(source, target);
    else
        WatchOnly(nullptr, nullptr);
}

}  // namespace art
