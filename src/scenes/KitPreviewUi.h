#pragma once
// Kits on screen without the 3D figures: a flat kit (sleeves, shirt front, shorts, socks) cut
// from the jersey texture a side wears, and the shirt's main colour for HUD markers. Both follow
// the side's kit material, so a kit button press shows at once.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Image;
class SceneObject;
class Text;
class Texture;
}  // namespace platform

namespace football {

// The colours that cover at least an eighth of the shirt, most used first (the crest and thin
// trims are outvoted).
std::vector<platform::Vec4> ShirtColours(const platform::Texture& jersey);
// The colour most of the shirt is painted in; white when none dominates.
platform::Vec4 DominantShirtColour(const platform::Texture& jersey);

// The jersey texture a side wears now (entry 0 of its kit materials), or null.
std::shared_ptr<platform::Texture> WornJersey(bool home);

// Keeps a flat kit's pieces on the side's worn jersey, and its caption on the kit's name.
class KitPreview : public platform::ComponentOf<KitPreview> {
  public:
    struct Piece {
        platform::Image* image = nullptr;
        platform::Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    };
    bool home = true;
    std::vector<Piece> pieces;
    platform::Text* caption = nullptr;

    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;

  private:
    std::shared_ptr<platform::Texture> shown_;
};

// A flat kit of one side, centred at position in parent (canvas units).
KitPreview* CreateKitPreview(platform::SceneObject* parent, bool home, platform::Vec2 position);

// The friendly screen's kit previews, one beside each side's squad list.
void BuildFriendlyKitPreviews(platform::SceneObject* friendlyPanel);

}  // namespace football
