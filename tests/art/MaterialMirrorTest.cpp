#include "art/MaterialMirror.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

#include <utility>
#include <vector>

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

// A figure as the templates make it: a body part and an arm that mirrors its skin.
struct Figure {
    MeshRenderer* body = nullptr;
    MeshRenderer* arm = nullptr;
    art::MaterialMirror* mirror = nullptr;
};

Figure MakeFigure(SceneObject& root, const MaterialPtr& skin) {
    Figure f;
    f.body = root.CreateChild("body")->AddComponent<MeshRenderer>(nullptr, std::vector{skin});
    SceneObject* a = root.CreateChild("arm");
    f.arm = a->AddComponent<MeshRenderer>();
    f.mirror = a->AddComponent<art::MaterialMirror>();
    f.mirror->source = f.body;
    return f;
}

TEST(MaterialMirror, ClonesFollowTheirOwnBodyAndAMirrorSwitchedOffCatchesUp) {
    Engine engine;
    const MaterialPtr skinA = Material::Create("a"), skinB = Material::Create("b"),
                      skinC = Material::Create("c");
    Figure original;
    SceneObject* templ = nullptr;
    engine.RegisterScene(0, "S", [&](Scene& s) {
        templ = s.CreateTemplate("figure");
        original = MakeFigure(*templ, skinA);
    });
    engine.LoadScene(0);
    SceneObject* one = engine.scene()->Instantiate(*templ, nullptr);
    SceneObject* two = engine.scene()->Instantiate(*templ, nullptr);
    engine.Frame(1.0 / 60);
    auto parts = [](SceneObject* root) {
        return std::pair{root->FindChild("body")->GetComponent<MeshRenderer>(),
                         root->FindChild("arm")->GetComponent<MeshRenderer>()};
    };
    auto [body1, arm1] = parts(one);
    auto [body2, arm2] = parts(two);
    EXPECT_EQ(arm1->MaterialFor(0), skinA);
    body1->SetMaterials({skinB});
    body2->SetMaterials({skinC});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm1->MaterialFor(0), skinB);
    EXPECT_EQ(arm2->MaterialFor(0), skinC);
    EXPECT_EQ(original.arm->MaterialFor(0), nullptr);  // the template is never live
    // Switched off, the arm keeps its skin; switched on again, it takes the body's.
    SceneObject* arm = one->FindChild("arm");
    arm->SetActive(false);
    body1->SetMaterials({skinC});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm1->MaterialFor(0), skinB);
    arm->SetActive(true);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm1->MaterialFor(0), skinC);
    // The body goes first, then the arm (under AddressSanitizer: nothing is told after its end).
    engine.scene()->Destroy(one->FindChild("body"));
    engine.Frame(1.0 / 60);
    arm1->SetMaterials({skinA});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(arm1->MaterialFor(0), skinA);
    engine.scene()->Destroy(one);
    engine.Frame(1.0 / 60);
    body2->SetMaterials({skinA});
    EXPECT_EQ(arm2->MaterialFor(0), skinA);
}

}  // namespace
