#pragma once
// What a camera's picture of a scene is drawn from: mesh renderers, figures and their parts,
// blob shadows, particle effects and 3D labels. Gathered every drawn frame from the lists each of
// those kinds keeps of its instances (ListedComponent), so the renderer never walks the whole
// scene tree (the UI's nodes included) with a cast per component.
//
// "Live" is what a walk from the scene's roots would find: enabled, on an object of the scene's
// live tree whose every ancestor is active; so creating, destroying, enabling, disabling and
// re-parenting all show on the next gather. Each list is in creation order, which for a clone
// (every footballer) is its tree order. Needs no GL context.

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

class BlobShadow;
class FigureBatch;
class MeshRenderer;
class ParticleEffect;
class Scene;
class SceneObject;
class TextLabel3D;

struct SceneDrawables {
    // A live FigureBatch not inside another one, with the renderers of its subtree.
    struct Figure {
        const FigureBatch* batch = nullptr;
        std::vector<const MeshRenderer*> parts;  // live, with a mesh that has vertices
        std::vector<bool> drawn;                 // the part's layer is one the camera draws
    };

    // Live renderers with vertices outside every figure, on layers the camera draws.
    std::vector<const MeshRenderer*> meshes;
    std::vector<Figure> figures;
    // Live, on layers the camera draws.
    std::vector<const BlobShadow*> shadows;
    std::vector<const ParticleEffect*> effects;
    std::vector<const TextLabel3D*> labels;

    // Refills every list for a camera that draws the render layers of cullingMask.
    void Gather(const Scene& scene, std::uint32_t cullingMask);

  private:
    // Index into figures of a figure's object, or -1.
    int FigureOf(const SceneObject* object) const;

    std::vector<std::pair<const SceneObject*, int>> figureObjects_;  // sorted by object
};

}  // namespace platform
