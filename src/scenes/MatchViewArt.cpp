/*
 * Adds the visuals of play to a scene whose nodes already exist: mesh and shadow on the ball, two
 * ground rings, and the arrow at the HUD's edge. BuildMatchViewArt reads match.ball, so BuildPitch
 * must have filled it; with no ball object that step is skipped. The arrow's pictures are set up
 * as deferred images and painted later by ArrowImage.
 */
#include "scenes/MatchViewArt.h"

#include <memory>
#include <vector>

#include "art/BallMesh.h"
#include "art/Canvas.h"
#include "art/HighlightEffects.h"
#include "art/Image.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"
#include "scenes/MatchSceneNodes.h"
#include "ui/BallEdgeArrow.h"
#include "ui/UserMarker.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
namespace ui = platform::ui;

namespace {

// Shared by the deferred image's declared size and the canvas, which must agree. The triangle's
// corners are written for 64 and do not scale with it.
constexpr int kArrowSize = 64;

// A gold triangle with a dark rim, pointing right (or up), on a transparent square.
art::Image ArrowImage(bool up) {
    constexpr int kSize = kArrowSize;
    art::Image image(kSize, kSize);
    art::Canvas c(image);
    // For up, x and y are swapped and mirrored: the tip (62, 32) becomes (32, 2) and the base runs
    // along y = 60.
    auto point = [up](float x, float y) {
        return up ? platform::Vec2(kSize - y, kSize - x) : platform::Vec2(x, y);
    };
    c.FillPolygon({point(4, 4), point(62, 32), point(4, 60)}, {0.05f, 0.05f, 0.08f, 0.9f});
    c.FillPolygon({point(12, 14), point(50, 32), point(12, 50)}, {1.0f, 0.82f, 0.2f, 1.0f});
    return image;
}

// Painted when first drawn; the pixels go once the GPU has them.
platform::Sprite ArrowSprite(bool up) {
    // The painter runs after this function has returned, so it must capture up by value.
    return {art::Image::Deferred(
        kArrowSize, kArrowSize, [up] { return ArrowImage(up); },
        up ? "Ball Arrow Up" : "Ball Arrow Right")};
}

void BallLook(SceneObject* ball) {
    if (!ball) return;
    auto material = platform::Material::Create("Ball");
    ball->AddComponent<platform::MeshRenderer>(art::BallMesh::Make(pitch::kBallDrawRadius),
                                               std::vector{material});
    auto* shadow = ball->AddComponent<platform::BlobShadow>();
    shadow->radius = pitch::kBallDrawRadius * 1.4f;
    shadow->strength = 0.7f;
    // Uses the physics radius, not the draw radius: a resting ball's centre is that far above the
    // grass, so the shadow lands on the ground.
    shadow->heightOffset = -pitch::kBallRadius;
}

}  // namespace

void BuildMatchViewArt(platform::Scene& scene, const MatchSceneNodes& match,
                       SceneObject* hudPanel) {
    BallLook(match.ball.object);

    SceneObject* markers = scene.CreateObject("Match Markers");
    auto* marker = markers->AddComponent<UserMarker>();
    marker->userRing = art::HighlightEffects::BuildUserMarker(*markers, false);
    marker->passTargetRing = art::HighlightEffects::BuildUserMarker(*markers, true);

    // Without a HUD the ball and rings are still built; only the arrow is left out.
    if (!hudPanel) return;
    SceneObject* edge = ui::CreateStretched(hudPanel, "Ball Edge");
    auto* arrow = edge->AddComponent<BallEdgeArrow>();
    arrow->pointRight = ArrowSprite(false);
    arrow->pointUp = ArrowSprite(true);
    SceneObject* image = ui::CreateImage(edge, "Ball Arrow", ui::kCentre, {0.0f, 0.0f},
                                         {56.0f, 56.0f}, style::kWhite);
    arrow->arrow = image->GetComponent<platform::Image>();
    arrow->arrow->raycastTarget = false;
    arrow->arrow->sprite = arrow->pointRight;
    // Only the picture is hidden. BallEdgeArrow sits on edge, which stays active.
    image->SetActive(false);
}

}  // namespace football
