/*
 * Collects what one picture of a scene has to draw into separate lists: figures with their parts,
 * loose meshes, shadows, effects and labels. Figures must be settled first, because each mesh
 * renderer is then handed to the outermost figure above it or, failing that, to the loose list.
 * figureObjects_ links the two steps, mapping an object to its place in figures. The lists hold
 * plain pointers to components, so they are good only while those components live.
 */
#include "platform/render/SceneDrawables.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/FigureBatch.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TextLabel3D.h"

namespace platform {
namespace {

bool DrawsLayer(std::uint32_t mask, int layer) {
    // The range test must come first, as shifting a 32-bit value by a negative amount or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u);
}

// Live sprites of one kind on drawn layers, in creation order.
template <class T>
void GatherListed(const Scene& scene, std::uint32_t mask, std::vector<const T*>& out) {
    out.clear();
    T::ForEach([&](T& c) {
        if (c.LiveIn(scene) && DrawsLayer(mask, c.object()->layer())) out.push_back(&c);
    });
}

}  // namespace

// A binary search, valid only once Gather has sorted figureObjects_ by address; returns -1 for an
// object without a figure.
int SceneDrawables::FigureOf(const SceneObject* object) const {
    const auto it = std::lower_bound(figureObjects_.begin(), figureObjects_.end(), object,
                                     [](const std::pair<const SceneObject*, int>& e,
                                        const SceneObject* o) { return e.first < o; });
    return it != figureObjects_.end() && it->first == object ? it->second : -1;
}

void SceneDrawables::Gather(const Scene& scene, std::uint32_t cullingMask) {
    meshes.clear();
    figures.clear();
    figureObjects_.clear();

    // Figures: one per object (its first enabled batch), and none inside another, whose
    // parts are the outer figure's.
    FigureBatch::ForEach([&](FigureBatch& b) {
        if (!b.LiveIn(scene)) return;
        const SceneObject* o = b.object();
        // A plain scan, because the list is still in gathering order and not yet sorted.
        for (const auto& [object, index] : figureObjects_)
            if (object == o) return;
        figureObjects_.emplace_back(o, static_cast<int>(figures.size()));
        figures.push_back({});
        figures.back().batch = &b;
    });
    std::sort(figureObjects_.begin(), figureObjects_.end());
    if (figures.size() > 1) {
        // Marks a figure as inner when any ancestor of its object has one too. The entries are
        // only marked here, since FigureOf still needs the full sorted list.
        std::vector<bool> inner(figures.size(), false);
        bool any = false;
        for (const auto& [object, index] : figureObjects_)
            for (const SceneObject* a = object->parent(); a; a = a->parent())
                if (FigureOf(a) >= 0) {
                    inner[static_cast<std::size_t>(index)] = any = true;
                    break;
                }
        if (any) {
            std::vector<Figure> outer;
            for (std::size_t i = 0; i < figures.size(); ++i)
                if (!inner[i]) outer.push_back(std::move(figures[i]));
            figures = std::move(outer);
            // Removing inner figures shifts the rest, so the old indices no longer fit: of A, B
            // and C with B inside A, C moves from 2 to 1. It also makes FigureOf return -1 for B's
            // object, leaving its parts to A.
            figureObjects_.clear();
            for (std::size_t i = 0; i < figures.size(); ++i)
                figureObjects_.emplace_back(figures[i].batch->object(), static_cast<int>(i));
            std::sort(figureObjects_.begin(), figureObjects_.end());
        }
    }

    // Renderers: live, and in the outermost figure above them, if any.
    MeshRenderer::ForEach([&](MeshRenderer& r) {
        const SceneObject* o = r.object();
        if (!o || !r.enabled() || o->scene() != &scene || o->IsTemplate()) return;
        if (!r.mesh || r.mesh->vertexCount() == 0) return;
        int figure = -1;
        // One walk to the root checks activity and finds the figure. Objects below the root are
        // asked for their own flag, the root for its state in the hierarchy. Each figure met
        // replaces the one before, so the outermost wins.
        for (const SceneObject* a = o; a; a = a->parent()) {
            if (a->parent() ? !a->activeSelf() : !a->activeInHierarchy()) return;
            if (!figureObjects_.empty())
                if (const int f = FigureOf(a); f >= 0) figure = f;
        }
        const bool drawn = DrawsLayer(cullingMask, o->layer());
        if (figure >= 0) {
            Figure& f = figures[static_cast<std::size_t>(figure)];
            // parts and drawn grow together and share indices. A figure keeps parts on layers that
            // are not drawn, marked false, while a loose renderer on such a layer is dropped.
            f.parts.push_back(&r);
            f.drawn.push_back(drawn);
        } else if (drawn) {
            meshes.push_back(&r);
        }
    });

    // These lists are not tied to figures, and GatherListed empties each one before filling it.
    GatherListed(scene, cullingMask, shadows);
    GatherListed(scene, cullingMask, effects);
    GatherListed(scene, cullingMask, labels);
}

}  // namespace platform
