#include "art/MaterialMirror.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

TEST(MaterialMirror, FollowsEveryChangeOfEitherListAfterTheFrame) {
    Engine engine;
    MeshRenderer* body = nullptr;
    MeshRenderer* arm = nullptr;
    const MaterialPtr skinA = Material::Create("a"), skinB = Material::Create("b");
    const MaterialPtr other = Material::Create("other");
    engine.RegisterScene(0, "S", [&](Scene& s) {
        body =
            s.CreateObject("body")->AddComponent<MeshRenderer>(nullptr, std::vector{other, skinA});
        SceneObject* a = s.CreateObject("arm");
        arm = a->AddComponent<MeshRenderer>();
        auto* mirror = a->AddComponent<art::MaterialMirror>();
        mirror->source = body;
        mirror->sourceSlot = 1;
        mirror->targetSlot = 0;
    });
    engine.LoadScene(0);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm->MaterialFor(0), skinA);
    // The game dresses the body: the arm follows after the frame's updates.
    body->SetMaterials({other, skinB});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm->MaterialFor(0), skinB);
    // Someone overwrites the arm: it is put back.
    arm->SetMaterial(other);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm->MaterialFor(0), skinB);
}

}  // namespace
