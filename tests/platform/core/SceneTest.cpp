#include <gtest/gtest.h>

#include <array>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

struct Tagged : ComponentOf<Tagged> {
    explicit Tagged(int v = 0) : value(v) {}
    int value;
};

// Holds references into its own tree and out of it, like a footballer's cached parts.
struct Rig : ComponentOf<Rig> {
    SceneObject* hand = nullptr;
    Tagged* part = nullptr;
    SceneObject* outside = nullptr;
    std::vector<Tagged*> parts;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(hand);
        map.Remap(part);
        map.Remap(outside);
        map.Remap(parts);
    }
};

struct Scenes : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene(0, "S", [](Scene&) {});
        engine.LoadScene(0);
    }
    Scene& scene() { return *engine.scene(); }
};

TEST_F(Scenes, ComponentsInChildrenAreDepthFirstParentsFirstWithOrWithoutInactive) {
    SceneObject* root = scene().CreateObject("root");
    root->AddComponent<Tagged>(0);
    SceneObject* a = root->CreateChild("a");
    a->AddComponent<Tagged>(1);
    a->CreateChild("a1")->AddComponent<Tagged>(2);
    SceneObject* b = root->CreateChild("b");
    b->AddComponent<Tagged>(3);
    b->CreateChild("b1")->AddComponent<Tagged>(4);
    root->CreateChild("c")->AddComponent<Tagged>(5);
    auto values = [](const std::vector<Tagged*>& v) {
        std::vector<int> out;
        for (auto* t : v) out.push_back(t->value);
        return out;
    };
    EXPECT_EQ(values(root->GetComponentsInChildren<Tagged>()),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
    b->SetActive(false);
    EXPECT_EQ(values(root->GetComponentsInChildren<Tagged>()), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(values(root->GetComponentsInChildren<Tagged>(true)),
              (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Searching from an inactive object finds nothing unless inactive ones are included.
    EXPECT_TRUE(b->GetComponentsInChildren<Tagged>().empty());
    EXPECT_EQ(values(b->GetComponentsInChildren<Tagged>(true)), (std::vector<int>{3, 4}));
}

// The first-match walk must give the list's front from every node, with and without inactive
// ones: first children without the kind, an inactive branch ahead of an active one, a template.
TEST_F(Scenes, FirstComponentInChildrenIsTheFrontOfTheList) {
    SceneObject* root = scene().CreateObject("root");
    SceneObject* bare = root->CreateChild("bare");
    bare->CreateChild("bare1");
    SceneObject* off = root->CreateChild("off");
    off->CreateChild("off1")->AddComponent<Tagged>(1);
    off->SetActive(false);
    SceneObject* on = root->CreateChild("on");
    on->CreateChild("empty");
    on->CreateChild("on1")->AddComponent<Tagged>(2);
    on->AddComponent<Rig>();
    SceneObject* tmpl = scene().CreateTemplate("T");
    tmpl->CreateChild("t1")->AddComponent<Tagged>(3);
    for (SceneObject* node : {root, bare, off, off->child(0), on, tmpl, tmpl->child(0)})
        for (bool inactive : {false, true}) {
            auto all = node->GetComponentsInChildren<Tagged>(inactive);
            EXPECT_EQ(node->GetComponentInChildren<Tagged>(inactive),
                      all.empty() ? nullptr : all.front())
                << node->name() << (inactive ? " with inactive" : "");
        }
    EXPECT_EQ(root->GetComponentInChildren<Tagged>()->value, 2);
    EXPECT_EQ(root->GetComponentInChildren<Tagged>(true)->value, 1);
}

TEST_F(Scenes, CloningCopiesTheTreeAndRemapsReferencesIntoTheClone) {
    SceneObject* outside = scene().CreateObject("outside");
    SceneObject* tmpl = scene().CreateTemplate("Character");
    tmpl->SetLayer(8);
    SceneObject* body = tmpl->CreateChild("body");
    body->SetLayer(20);
    Tagged* skin = body->AddComponent<Tagged>(7);
    SceneObject* hand = body->CreateChild("hand");
    hand->SetLocalPosition({0.5f, 1.0f, 0.0f});
    Rig* rig = tmpl->AddComponent<Rig>();
    rig->hand = hand;
    rig->part = skin;
    rig->outside = outside;
    rig->parts = {skin};

    SceneObject* mount = scene().CreateObject("mount");
    mount->SetLocalPosition({10.0f, 0.0f, 0.0f});
    SceneObject* copy = scene().Instantiate(*tmpl, mount);
    ASSERT_NE(copy, tmpl);
    EXPECT_EQ(copy->parent(), mount);
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->layer(), 8);
    SceneObject* copyBody = copy->FindChild("body");
    SceneObject* copyHand = copy->FindChild("hand");
    ASSERT_TRUE(copyBody && copyHand);
    EXPECT_EQ(copyBody->layer(), 20);
    EXPECT_NEAR(copyHand->position().x, 10.5f, 1e-6f);

    Rig* copyRig = copy->GetComponent<Rig>();
    ASSERT_NE(copyRig, nullptr);
    EXPECT_NE(copyRig, rig);
    EXPECT_EQ(copyRig->hand, copyHand);
    EXPECT_EQ(copyRig->part, copyBody->GetComponent<Tagged>());
    EXPECT_EQ(copyRig->part->value, 7);
    EXPECT_EQ(copyRig->parts, std::vector<Tagged*>{copyBody->GetComponent<Tagged>()});
    EXPECT_EQ(copyRig->outside, outside);  // references out of the tree are kept
    // The template is untouched and never live.
    EXPECT_EQ(rig->hand, hand);
    EXPECT_FALSE(tmpl->activeInHierarchy());
}

TEST_F(Scenes, CloneOfTemplateRunsCreationAtOnceAndFirstFrameNextFrame) {
    struct Counter : ComponentOf<Counter> {
        int awake = 0, start = 0;
        void Awake() override { ++awake; }
        void Start() override { ++start; }
    };
    SceneObject* tmpl = scene().CreateTemplate("T");
    tmpl->AddComponent<Counter>();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(tmpl->GetComponent<Counter>()->awake, 0);  // templates are never live
    SceneObject* a = scene().Instantiate(*tmpl, nullptr);
    EXPECT_EQ(a->GetComponent<Counter>()->awake, 1);
    EXPECT_EQ(a->GetComponent<Counter>()->start, 0);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(a->GetComponent<Counter>()->start, 1);
}

TEST_F(Scenes, TransformsComposeThroughTheHierarchy) {
    SceneObject* p = scene().CreateObject("p");
    p->SetLocalPosition({1.0f, 0.0f, 0.0f});
    p->SetLocalRotation(Euler(0.0f, 90.0f, 0.0f));
    p->SetLocalScale({2.0f, 2.0f, 2.0f});
    SceneObject* c = p->CreateChild("c");
    c->SetLocalPosition({0.0f, 0.0f, 1.0f});
    // The child's +z under the parent's 90 degree yaw points along +x, twice as far.
    EXPECT_NEAR(c->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(c->position().z, 0.0f, 1e-5f);
    c->SetPosition({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(glm::length(c->localPosition()), 0.0f, 1e-5f);
    c->SetRotation(Identity());
    EXPECT_NEAR(Angle(c->rotation(), Identity()), 0.0f, 1e-3f);
    // Reparenting can keep the world pose.
    c->SetLocalPosition({0.0f, 0.0f, 1.0f});
    const Vec3 world = c->position();
    c->SetParent(nullptr, true);
    EXPECT_NEAR(Distance(c->position(), world), 0.0f, 1e-5f);
}

TEST_F(Scenes, WorldPosesFollowEveryChangeUpTheTreeAfterBeingRead) {
    // World poses are cached: each read below comes after a change somewhere above the node.
    SceneObject* a = scene().CreateObject("a");
    SceneObject* b = a->CreateChild("b");
    SceneObject* c = b->CreateChild("c");
    SceneObject* other = scene().CreateObject("other");
    c->SetLocalPosition({0.0f, 0.0f, 1.0f});
    other->SetLocalPosition({0.0f, 5.0f, 0.0f});
    EXPECT_NEAR(Distance(c->position(), {0.0f, 0.0f, 1.0f}), 0.0f, 1e-5f);
    a->SetLocalPosition({10.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Distance(c->position(), {10.0f, 0.0f, 1.0f}), 0.0f, 1e-5f);
    b->SetLocalRotation(Euler(0.0f, 90.0f, 0.0f));
    EXPECT_NEAR(Distance(c->position(), {11.0f, 0.0f, 0.0f}), 0.0f, 1e-5f);
    EXPECT_NEAR(Angle(c->rotation(), Euler(0.0f, 90.0f, 0.0f)), 0.0f, 1e-3f);
    a->SetLocalScale({2.0f, 2.0f, 2.0f});
    EXPECT_NEAR(Distance(c->position(), {12.0f, 0.0f, 0.0f}), 0.0f, 1e-5f);
    b->SetParent(other);  // the local pose kept, under another parent
    EXPECT_NEAR(Distance(c->position(), {1.0f, 5.0f, 0.0f}), 0.0f, 1e-5f);
    other->SetLocalRotation(Euler(0.0f, -90.0f, 0.0f));
    EXPECT_NEAR(Angle(c->rotation(), Identity()), 0.0f, 1e-3f);
    EXPECT_NEAR(Distance(c->position(), {0.0f, 5.0f, 1.0f}), 0.0f, 1e-5f);
    b->SetParent(nullptr);
    EXPECT_NEAR(Distance(c->position(), {1.0f, 0.0f, 0.0f}), 0.0f, 1e-5f);
}

TEST_F(Scenes, CachedWorldPositionAndPlacementFollowTheNodesOwnMovesAndItsParents) {
    // A footballer's node: its world position is read every frame, its own matrix and rotation
    // rarely, and it is placed by world position under a parent that moves now and then.
    SceneObject* team = scene().CreateObject("team");
    team->SetLocalPosition({5.0f, 0.0f, 0.0f});
    team->SetLocalRotation(Euler(0.0f, 90.0f, 0.0f));
    SceneObject* player = team->CreateChild("player");
    SceneObject* mate = team->CreateChild("mate");
    const Vec3 places[] = {{1.0f, 0.0f, 2.0f}, {-3.0f, 0.0f, 4.0f}, {0.0f, 1.0f, -7.5f}};
    for (const Vec3& place : places) {
        player->SetPosition(place);
        EXPECT_NEAR(Distance(player->position(), place), 0.0f, 1e-5f);
        // Its own local move after only its position was read.
        player->SetLocalPosition(player->localPosition() + Vec3(0.0f, 0.0f, 1.0f));
        EXPECT_NEAR(Distance(player->position(), place + Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
        // The parent moves: both children are placed against its new pose.
        team->SetLocalPosition(team->localPosition() + Vec3(0.0f, 0.0f, 2.0f));
        mate->SetPosition(place);
        EXPECT_NEAR(Distance(mate->position(), place), 0.0f, 1e-5f);
        EXPECT_NEAR(Distance(player->position(), place + Vec3(1.0f, 0.0f, 2.0f)), 0.0f, 1e-5f);
    }
}

TEST_F(Scenes, WorldRotationsKeptThroughMovesFollowTurnsAndMatchAFreshTree) {
    // A footballer's model: its rotation is read between moves of the footballer's node, so it
    // stays cached through a move, and must still follow any turn above it, bit for bit as a
    // tree that never cached it.
    auto build = [this](const char* name) {
        SceneObject* team = scene().CreateObject(name);
        team->SetLocalRotation(Euler(0.0f, 30.0f, 0.0f));
        SceneObject* player = team->CreateChild("player");
        player->SetLocalRotation(Euler(0.0f, 20.0f, 5.0f));
        SceneObject* model = player->CreateChild("model");
        model->SetLocalRotation(Euler(10.0f, 45.0f, 0.0f));
        return std::array<SceneObject*, 3>{team, player, model};
    };
    auto cached = build("cached");
    auto expectSame = [&](const char* when) {
        auto fresh = build("fresh");
        for (int i = 0; i < 3; ++i) {
            fresh[i]->SetLocalPosition(cached[i]->localPosition());
            fresh[i]->SetLocalRotation(cached[i]->localRotation());
        }
        const Quat want = fresh[2]->rotation(), got = cached[2]->rotation();
        EXPECT_TRUE(want.w == got.w && want.x == got.x && want.y == got.y && want.z == got.z)
            << when;
        EXPECT_TRUE(fresh[2]->position() == cached[2]->position()) << when;
        scene().Destroy(fresh[0]);
    };
    const Quat before = cached[2]->rotation();
    cached[1]->SetPosition({4.0f, 0.0f, -2.0f});
    cached[0]->SetLocalPosition({1.0f, 0.0f, 1.0f});
    EXPECT_TRUE(cached[2]->rotation() == before);
    expectSame("after moves");
    // Turns above the model after moves with no matrix read in between.
    cached[1]->SetLocalPosition({3.0f, 0.0f, 0.0f});
    cached[1]->SetLocalRotation(Euler(0.0f, -70.0f, 0.0f));
    expectSame("after the footballer turned");
    cached[1]->SetPosition({0.0f, 0.0f, 6.0f});
    cached[0]->SetLocalRotation(Euler(0.0f, 120.0f, 0.0f));
    expectSame("after the team turned");
    cached[2]->SetRotation(Euler(0.0f, 15.0f, 0.0f));
    cached[1]->SetPosition({-1.0f, 0.0f, 2.0f});
    expectSame("after the model turned in world space");
}

TEST_F(Scenes, SettingTheSamePoseKeepsTheStampAndAnyChangeDropsIt) {
    // The physics sync reads a collider's pose again only when its node's stamp changed.
    SceneObject* player = scene().CreateObject("player");
    SceneObject* volume = player->CreateChild("volume");
    player->SetLocalPosition({1.0f, 0.5f, 2.0f});
    volume->SetLocalPosition({0.0f, 1.0f, 0.0f});
    volume->WorldMatrix();
    const std::uint64_t stamp = volume->worldStamp();
    ASSERT_NE(stamp, 0u);
    player->SetPosition(player->position());
    player->SetLocalRotation(player->localRotation());
    player->SetLocalScale(player->localScale());
    EXPECT_EQ(volume->worldStamp(), stamp) << "nothing moved";
    // A signed zero is another pose: the world matrix is made again.
    player->SetLocalPosition({1.0f, 0.5f, 2.0f});
    volume->SetLocalPosition({-0.0f, 1.0f, 0.0f});
    EXPECT_EQ(volume->worldStamp(), 0u);
    volume->WorldMatrix();
    const std::uint64_t moved = volume->worldStamp();
    EXPECT_NE(moved, stamp);
    player->SetLocalScale({1.0f, 2.0f, 1.0f});
    EXPECT_EQ(volume->worldStamp(), 0u);
    EXPECT_NEAR(Distance(volume->position(), {1.0f, 2.5f, 2.0f}), 0.0f, 1e-6f);
}

TEST_F(Scenes, BadIdsAreLoggedAndIgnored) {
    SceneObject* o = scene().CreateObject("o");
    LogCapture log;
    o->SetLayer(32);
    EXPECT_EQ(o->layer(), 0);
    EXPECT_EQ(o->child(3), nullptr);
    engine.LoadScene(42);
    EXPECT_EQ(engine.scene()->Find("o"), o);
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
