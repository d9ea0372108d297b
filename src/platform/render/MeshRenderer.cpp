/*
 * Routes each change of the material list through Changed, which raises the version and then calls
 * the watchers. Watchers are plain pointers that are not owned, so one that dies before the
 * renderer must call Unwatch first.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace platform {

void MeshRenderer::SetMaterial(MaterialPtr m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    Changed();
}

void MeshRenderer::Changed() {
    ++materialsVersion_;
    // A copy: a watcher's call may change the list of watchers.
    if (watchers_.empty()) return;
    const std::vector<MaterialsWatcher*> watchers = watchers_;
    // Looks each watcher up again, since an earlier call in this round may have unwatched it; one
    // added during the round waits for the next change.
    for (MaterialsWatcher* w : watchers)
        if (std::find(watchers_.begin(), watchers_.end(), w) != watchers_.end())
            w->MaterialsChanged(*this);
}

void MeshRenderer::Watch(MaterialsWatcher* watcher) {
    if (watcher && std::find(watchers_.begin(), watchers_.end(), watcher) == watchers_.end())
        watchers_.push_back(watcher);
}

void MeshRenderer::Unwatch(MaterialsWatcher* watcher) {
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

MeshRenderer::~MeshRenderer() {
    // Moved out first, so an Unwatch made from RendererGone edits the emptied member and not the
    // list being walked.
    const std::vector<MaterialsWatcher*> watchers = std::move(watchers_);
    watchers_.clear();
    for (MaterialsWatcher* w : watchers) w->RendererGone(*this);
}

MaterialPtr MeshRenderer::MaterialFor(std::size_t submesh) const {
    return submesh < materials_.size() ? materials_[submesh] : nullptr;
}

}  // namespace platform
