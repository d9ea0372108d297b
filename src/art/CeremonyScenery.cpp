/*
 * Assembles the trophy ceremony set under one root object: stage and steps, sponsor boards,
 * banner, trophy and confetti. Positions are local to the root, with the stage centred on x and z,
 * its base at y = 0, its front towards -z and the backdrop at +z. The sizes follow the stage
 * constants, apart from fixed heights and the banner's width.
 */
#include "art/CeremonyScenery.h"

#include "art/AdBoardTexture.h"
#include "art/Canvas.h"
#include "art/GoalParticles.h"
#include "art/MeshBuilder.h"
#include "art/StrokeFont.h"
#include "art/Trophy.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace art {

using platform::Material;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vec3;
using platform::Vec4;

namespace {
// Yellow stripes fill the top and bottom 8 pixels, and the lettering is centred between them.
std::shared_ptr<platform::Texture> BannerTexture() {
    Image img(512, 96, Colour::Rgb(16, 30, 80));
    Canvas c(img);
    c.FillRect(0, 0, 512, 8, Colour::Rgb(240, 190, 40));
    c.FillRect(0, 88, 512, 96, Colour::Rgb(240, 190, 40));
    TextStyle style;
    style.height = 54;
    style.thickness = 9;
    style.colour = Colour::Rgb(250, 215, 70);
    StrokeFont::DrawCentred(c, "CHAMPIONS", {256, 48}, style);
    return img.ToTexture("champions-banner");
}
}  // namespace

// Without a parent the root is created directly in the scene.
SceneObject* CeremonyScenery::Build(platform::Scene& scene, SceneObject* parent) {
    SceneObject* root =
        parent ? parent->CreateChild("Ceremony Scenery") : scene.CreateObject("Ceremony Scenery");
    root->SetLayer(0);
    // One mesh holds the whole stage; each SetColour applies to the boxes added after it, so their
    // order matters.
    MeshBuilder stage;
    const float h = kStageHeight, w = kStageWidth, d = kStageDepth;
    stage.SetColour({0.1f, 0.14f, 0.35f, 1.0f});
    stage.Box({0, h * 0.5f, 0}, {w, h, d});
    stage.SetColour({0.85f, 0.7f, 0.25f, 1.0f});
    // The slab is 0.02 thick and centred 0.01 above the stage, so its underside rests on the top.
    // It is 0.1 short of each side, leaving a blue border.
    stage.Box({0, h + 0.01f, 0}, {w - 0.2f, 0.02f, d - 0.2f});
    stage.SetColour({0.16f, 0.2f, 0.45f, 1.0f});
    // The step nearer the stage tops out at 0.75 of h, the outer one at 0.375.
    for (int i = 0; i < 2; ++i)  // steps up at the front
        stage.Box({0, h * (0.5f - 0.25f * i) * 0.5f + 0.0f, -d * 0.5f - 0.4f - 0.4f * i},
                  {w * 0.4f, h * (1.0f - 0.5f * i), 0.4f});
    // Backdrop: a frame of boards behind the stage.
    stage.SetColour({0.2f, 0.2f, 0.24f, 1.0f});
    // Its front face lies at d / 2 + 0.15; the boards and banner are placed just ahead of that.
    stage.Box({0, 3.0f, d * 0.5f + 0.3f}, {w + 2.0f, 6.0f, 0.3f});
    root->AddComponent<MeshRenderer>(stage.Build("ceremony-stage"),
                                     std::vector{Material::Create("ceremony-stage")});

    MeshBuilder boards;
    float v0, v1;
    for (int i = 0; i < 4; ++i) {
        AdBoardTexture::BrandRows(i, v0, v1);
        // Four equal shares of w + 1.6, each board giving up 0.1 as a gap to the next.
        const float x0 = -w * 0.5f - 0.8f + i * (w + 1.6f) / 4.0f,
                    x1 = x0 + (w + 1.6f) / 4.0f - 0.1f;
        // 0.01 in front of the backdrop, as surfaces at equal depth would flicker.
        const float z = d * 0.5f + 0.14f;
        // Facing -z: clockwise as seen from the front.
        boards.Quad({x0, 2.6f, z}, {x1, 2.6f, z}, {x1, 1.2f, z}, {x0, 1.2f, z}, {0, v0}, {1, v0},
                    {1, v1}, {0, v1});
    }
    SceneObject* backdrop = root->CreateChild("Backdrop Boards");
    auto ads = Material::Create("ceremony-boards", Vec4(1.0f),
                                AdBoardTexture::Generate().ToTexture("boards"));
    // Unlit, so the adverts keep their texture colours whatever the scene lighting.
    ads->unlit = true;
    backdrop->AddComponent<MeshRenderer>(boards.Build("ceremony-boards"), std::vector{ads});

    MeshBuilder banner;
    const float z = d * 0.5f + 0.13f;
    // Spans heights 3.4 to 5.6, above the boards, which end at 2.6, and below the backdrop's top
    // at 6.
    banner.Quad({-5.5f, 5.6f, z}, {5.5f, 5.6f, z}, {5.5f, 3.4f, z}, {-5.5f, 3.4f, z}, {0, 0},
                {1, 0}, {1, 1}, {0, 1});
    SceneObject* bannerObj = root->CreateChild("Champions Banner");
    auto bannerMat = Material::Create("champions-banner", Vec4(1.0f), BannerTexture());
    bannerMat->unlit = true;
    bannerObj->AddComponent<MeshRenderer>(banner.Build("champions-banner"), std::vector{bannerMat});

    SceneObject* trophy = root->CreateChild("Trophy");
    // On the stage top, 0.6 in from the front edge.
    trophy->SetLocalPosition({0, h, -d * 0.5f + 0.6f});
    trophy->AddComponent<MeshRenderer>(Trophy::Mesh(),
                                       std::vector{Trophy::Gold(), Trophy::Plinth()});

    // One emitter at each side edge of the stage, looping so the confetti does not stop after one
    // burst.
    for (float x : {-w * 0.5f, w * 0.5f}) {
        auto* confetti = GoalParticles::Add(*root, {x, h, 0});
        confetti->loop = true;
        confetti->playOnAwake = true;
        confetti->emitterSize = {1.0f, 0.2f, 1.0f};
        confetti->particleCount = 500;
    }
    return root;
}

}  // namespace art
