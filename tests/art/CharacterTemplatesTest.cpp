/*
 * Builds the full set of character templates in an otherwise empty scene and checks the structure
 * that dressing code relies on: which layer each part sits on, how many hair styles there are,
 * which kit each kind wears. Parts are found by render layer or by object name, and materials and
 * meshes are compared by pointer, so equal-looking copies do not pass. The last two tests clone a
 * template and change the clone: one replaces materials and runs frames, the other sets shirt
 * numbers and counts the indices drawn.
 */
#include "art/CharacterTemplates.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "art/CharacterRig.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel3D.h"
#include "vocabulary/SceneLayers.h"

using namespace art;
using platform::MeshRenderer;
using platform::SceneObject;

namespace {

// The engine is declared first and so destroyed last, after the materials and the list of plain
// template pointers. GoogleTest makes a new fixture for each test, so a change made in one test
// cannot reach the next.
struct Characters : ::testing::Test {
    platform::Engine engine;
    CharacterMaterials materials = CharacterMaterials::Make();
    std::array<SceneObject*, kCharacterTemplateCount> templates{};

    void SetUp() override {
        // A scene with an empty builder is enough, but it has to be registered and loaded before
        // Build, which takes the engine's current scene by reference.
        engine.RegisterScene(0, "S", [](platform::Scene&) {});
        engine.LoadScene(0);
        templates = CharacterTemplates::Build(*engine.scene(), materials);
    }

    // Nodes by render layer, in the depth-first order the footballer's activation walks them.
    static std::map<int, std::vector<const SceneObject*>> ByLayer(const SceneObject& root) {
        // Each list keeps the order in which Visit reaches the nodes, so front() is the first node
        // met on that layer.
        std::map<int, std::vector<const SceneObject*>> out;
        root.Visit(true, [&](const SceneObject& o) { out[o.layer()].push_back(&o); });
        return out;
    }
};

TEST_F(Characters, EveryTemplateHasOnePartPerLookedUpLayerAndNineHairStyles) {
    for (SceneObject* t : templates) {
        SCOPED_TRACE(t->name());
        // Looking up a layer that no node uses adds an empty list, so a missing part is reported
        // as a count of 0 against 1.
        auto layers = ByLayer(*t);
        for (int layer :
             {football::layers::kBody, football::layers::kBoots, football::layers::kShirtNumber,
              football::layers::kHair, football::layers::kBallHolder})
            EXPECT_EQ(layers[layer].size(), 1u) << "layer " << layer;

        const SceneObject* body = layers[football::layers::kBody].front();
        const auto* bodyRenderer = body->GetComponent<MeshRenderer>();
        // The checks below dereference this renderer, hence ASSERT, which ends the whole test at
        // the first template without one.
        ASSERT_NE(bodyRenderer, nullptr);
        ASSERT_GE(bodyRenderer->mesh->submeshCount(), 2u);  // skin and eyes
        EXPECT_NE(bodyRenderer->MaterialFor(0), nullptr);
        EXPECT_NE(bodyRenderer->MaterialFor(1), nullptr);
        EXPECT_NE(layers[football::layers::kBoots].front()->GetComponent<MeshRenderer>(), nullptr);

        // The game fills its hair list with the parent and every node below it, and shows
        // entry k + 1 for hair code k: nine leaves, each drawn, exactly one showing.
        const SceneObject* hair = layers[football::layers::kHair].front();
        ASSERT_EQ(hair->childCount(), static_cast<std::size_t>(kHairShapes));
        int shown = 0;
        for (const auto& style : hair->children()) {
            EXPECT_EQ(style->childCount(), 0u);
            // A style on the hair layer would be a second match for the lookup above, which must
            // find the parent alone.
            EXPECT_NE(style->layer(), football::layers::kHair);
            EXPECT_NE(style->GetComponent<MeshRenderer>(), nullptr);
            // Adds up each style's own switch: a sum of 0 would be a bald figure, and 2 would be
            // two styles drawn over each other.
            shown += style->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 1);

        auto labels = t->GetComponentsInChildren<platform::TextLabel3D>(true);
        EXPECT_EQ(labels.size(), 1u);
        for (int b = 0; b < kBoneCount; ++b)
            EXPECT_NE(CharacterTemplates::FindBone(*t, static_cast<Bone>(b)), nullptr) << b;
    }
}

TEST_F(Characters, HairStylesAreDistinctMeshes) {
    // The map is a temporary, but the node pointer copied out of it stays good because the scene's
    // template holds the node.
    const SceneObject* hair = ByLayer(*templates[2])[football::layers::kHair].front();
    // Two styles that share a mesh collapse into one entry and leave the set short of kHairShapes.
    std::set<const platform::Mesh*> meshes;
    for (const auto& style : hair->children())
        meshes.insert(style->GetComponent<MeshRenderer>()->mesh.get());
    EXPECT_EQ(meshes.size(), static_cast<std::size_t>(kHairShapes));
}

TEST_F(Characters, SidesAreDressedByTheirKitSlotAndKeepersStandApart) {
    // Gathers the first material of each part named Shirt or Shorts. Comparing with a set of one
    // therefore asks two things: at least one such part exists, and no such part wears another
    // kit.
    auto kitsOf = [](const SceneObject& t) {
        std::set<const platform::Material*> kits;
        for (auto* r : t.GetComponentsInChildren<MeshRenderer>(true))
            if (r->object()->name() == "Shirt" || r->object()->name() == "Shorts")
                kits.insert(r->MaterialFor(0).get());
        return kits;
    };
    using K = CharacterKind;
    // The enum's value is the index into the templates, so the order of CharacterKind and the
    // order Build fills the array have to agree.
    auto at = [&](K k) -> const SceneObject& { return *templates[static_cast<std::size_t>(k)]; };
    EXPECT_EQ(kitsOf(at(K::OutfieldHome)),
              std::set<const platform::Material*>{materials.homeKit[0].get()});
    EXPECT_EQ(kitsOf(at(K::MenuHome)),
              std::set<const platform::Material*>{materials.homeKit[0].get()});
    EXPECT_EQ(kitsOf(at(K::OutfieldAway)),
              std::set<const platform::Material*>{materials.awayKit[0].get()});
    EXPECT_EQ(kitsOf(at(K::GoalkeeperHome)),
              std::set<const platform::Material*>{materials.homeGoalkeeperKit.get()});
    EXPECT_EQ(kitsOf(at(K::Referee)),
              std::set<const platform::Material*>{materials.refereeKit.get()});
    EXPECT_NE(at(K::GoalkeeperAway).FindChild("Glove"), nullptr);
    EXPECT_EQ(at(K::OutfieldAway).FindChild("Glove"), nullptr);
}

TEST_F(Characters, DressingTheBodyAndLeftBootReachesEverySkinPartAndTheRightBoot) {
    SceneObject* figure = engine.scene()->Instantiate(*templates[2], nullptr);
    auto layers = ByLayer(*figure);
    auto* body = layers[football::layers::kBody].front()->GetComponent<MeshRenderer>();
    // Works on a copy of the list, so replacing slot 0, the skin, hands the other slots such as
    // the eyes back unchanged.
    auto list = body->materials();
    list[0] = materials.skins[7];
    body->SetMaterials(list);
    layers[football::layers::kBoots].front()->GetComponent<MeshRenderer>()->SetMaterial(
        materials.boots[4]);
    // The checks describe the figure once two frames have run. They do not pin down how early the
    // other parts take the change.
    engine.Frame(1.0 / 60.0);
    engine.Frame(1.0 / 60.0);

    EXPECT_EQ(figure->FindChild("Hand")->GetComponent<MeshRenderer>()->MaterialFor(0),
              materials.skins[7]);
    // The thigh has its skin in slot 1 while the hand has it in slot 0, so the body's slot 0 has
    // to reach a different slot on different parts.
    EXPECT_EQ(figure->FindChild("Thigh")->GetComponent<MeshRenderer>()->MaterialFor(1),
              materials.skins[7]);
    EXPECT_EQ(figure->FindChild("Boot.R")->GetComponent<MeshRenderer>()->MaterialFor(0),
              materials.boots[4]);
}

TEST_F(Characters, ShirtNumberShowsOneQuadPerDigitAndNothingOutOfRange) {
    SceneObject* figure = engine.scene()->Instantiate(*templates[3], nullptr);
    auto* decal = figure->FindChild(std::string(kShirtNumberName))->GetComponent<MeshRenderer>();
    // Pairs of number and index count. A digit is one quad of two triangles, 6 indices, so 7 gives
    // 6 and 10 gives 12. Both 0 and 100 lie outside 1 to 99 and give none.
    const std::vector<std::pair<int, std::size_t>> cases{
        {7, 6}, {10, 12}, {99, 12}, {0, 0}, {100, 0}};
    // The cases run in order on one figure, so 0 straight after 99 also proves that the old digits
    // are taken away.
    for (auto [number, indices] : cases) {
        CharacterTemplates::SetShirtNumber(*figure, number);
        // A decal with no mesh at all counts as drawing nothing, the same as an empty submesh.
        EXPECT_EQ(decal->mesh ? decal->mesh->submesh(0).size() : 0u, indices) << number;
    }
}

}  // namespace
