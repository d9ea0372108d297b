/*
 * Casts rays with Physics::Raycast against scenes of known geometry and checks the distance,
 * layer, normal and object of the hit. The rays start at (0, 1, 0) and nearly all run along +x, so
 * the expected distance is simply the x of the target's near face. No test here steps the engine:
 * queries come straight after Build or after a change to a collider, and must see the current
 * state without a physics step.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

struct Raycast : PhysicsFixture {
    // A footballer at (0, 1, 0) with his own body volume, and an opponent's lane blocker whose
    // near face lies `blockerAt` units along +x.
    void Lane(float blockerAt) {
        Build([blockerAt](Scene& s) {
            SceneObject* passer = s.CreateObject("Passer");
            passer->SetLocalPosition({0, 1, 0});
            passer->SetLayer(8);
            auto* body = passer->AddComponent<CapsuleCollider>();
            body->isTrigger = true;
            body->radius = 0.5f;
            // The box is 1 deep along x, so its centre sits half a unit behind the near face:
            // blockerAt 49 puts the centre at 49.5.
            Volume(s, "Blocker", {blockerAt + 0.5f, 1, 0}, {1, 2, 1}, 16);
        });
    }
    static std::optional<RaycastHit> Along(const Vec3& dir) {
        // Both colliders in the lane are triggers, which a plain Raycast passes over, so they have
        // to be asked for.
        return Physics::Raycast({0, 1, 0}, dir, kUnlimitedRay, kAllLayers, QueryTriggers::Collide);
    }
};

TEST_F(Raycast, PassLaneBlockerAt49BlocksAndAt50DoesNotAndThePasserIsSkipped) {
    Lane(49.0f);
    auto hit = Along({1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object(), Find("Blocker"));
    EXPECT_EQ(hit->layer, 16);
    EXPECT_FLOAT_EQ(hit->distance, 49.0f);
    EXPECT_LT(hit->distance, 50.0f);

    Lane(50.0f);
    // Distance is in world units, not multiples of dir; measured in lengths of {2, 0, 0} the same
    // hit would come out as 25 and count as blocked.
    hit = Along({2, 0, 0});  // the direction need not be a unit vector
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->layer, 16);
    EXPECT_FALSE(hit->distance < 50.0f);

    // Nothing else along the other way: the passer's own volume holds the origin.
    EXPECT_FALSE(Along({-1, 0, 0}));
}

TEST_F(Raycast, TriggersOnlyWhenAskedLayerMaskAndMaximumDistance) {
    Build([](Scene& s) {
        Volume(s, "Trigger", {5, 1, 0}, {1, 2, 1}, 16);
        SceneObject* wall = s.CreateObject("Wall");
        wall->SetLocalPosition({10, 1, 0});
        wall->SetLayer(3);
        // The default box is one unit wide, so its near face is at 10 - 0.5 = 9.5.
        wall->AddComponent<BoxCollider>();
    });
    const Vec3 from{0, 1, 0}, dir{1, 0, 0};
    auto hit = Physics::Raycast(from, dir);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object()->name(), "Wall");
    EXPECT_FLOAT_EQ(hit->distance, 9.5f);
    EXPECT_EQ(hit->normal, Vec3(-1, 0, 0));
    EXPECT_EQ(Physics::Raycast(from, dir, kUnlimitedRay, kAllLayers, QueryTriggers::Collide)
                  ->collider->object()
                  ->name(),
              "Trigger");
    EXPECT_FALSE(Physics::Raycast(from, dir, 9.0f));
    // The mask leaves out only the wall's layer; the trigger box in front is still passed over
    // because triggers were not asked for.
    EXPECT_FALSE(Physics::Raycast(from, dir, kUnlimitedRay, ~LayerBit(3)));
    EXPECT_FALSE(Physics::Raycast(from, {0, 0, 0}));
    // A disabled collider is not hit; a moved one is hit where its node is now.
    Find("Wall")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(from, dir));
    Find("Wall")->GetComponent<BoxCollider>()->SetEnabled(true);
    Find("Wall")->SetPosition({20, 1, 0});
    EXPECT_FLOAT_EQ(Physics::Raycast(from, dir)->distance, 19.5f);
}

TEST_F(Raycast, ExactDistancesOnEveryShapeTurnedAndScaled) {
    struct Case {
        const char* what;
        std::function<void(SceneObject*)> make;
        float expected;
    };
    // Each expected value is the centre at x = 10 minus the shape's reach towards the ray. The ray
    // starts at x = 0, so the hit point's x equals the distance.
    const std::vector<Case> cases{
        {"sphere", [](SceneObject* o) { o->AddComponent<SphereCollider>()->radius = 1.0f; }, 9.0f},
        {"scaled sphere",
         [](SceneObject* o) {
             // Scale 2 turns radius 1 into 2, and 10 - 2 = 8.
             o->SetLocalScale({2, 2, 2});
             o->AddComponent<SphereCollider>()->radius = 1.0f;
         },
         8.0f},
        {"box turned 90 degrees",
         [](SceneObject* o) {
             // The turn about y lays the 4-unit z side along x, so the half-length 2 counts.
             o->SetLocalRotation(Euler(0, 90, 0));
             o->AddComponent<BoxCollider>()->size = {1, 1, 4};
         },
         8.0f},
        {"box with centre offset",
         [](SceneObject* o) {
             auto* b = o->AddComponent<BoxCollider>();
             // The offset moves the box centre to x = 9; half its width brings the face to 8.
             b->center = {-1, 0, 0};
             b->size = {2, 2, 2};
         },
         8.0f},
        {"capsule along x",
         [](SceneObject* o) {
             auto* c = o->AddComponent<CapsuleCollider>();
             c->direction = CapsuleCollider::Axis::X;
             c->radius = 0.5f;
             // Height includes the round caps, so the reach along the axis is 3 / 2 = 1.5; caps
             // added on top would give 8.0.
             c->height = 3.0f;
         },
         8.5f},
        {"capsule upright, side on",
         [](SceneObject* o) {
             auto* c = o->AddComponent<CapsuleCollider>();
             // Seen from the side only the radius matters: 10 - 0.5 = 9.5.
             c->radius = 0.5f;
             c->height = 3.0f;
         },
         9.5f},
    };
    for (const Case& c : cases) {
        Build([&c](Scene& s) {
            SceneObject* o = s.CreateObject("Target");
            o->SetLocalPosition({10, 1, 0});
            c.make(o);
        });
        SCOPED_TRACE(c.what);
        auto hit = Physics::Raycast({0, 1, 0}, {1, 0, 0});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.expected, 1e-5f);
        EXPECT_NEAR(hit->point.x, c.expected, 1e-5f);
    }
}

}  // namespace
