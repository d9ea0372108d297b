// One physics step of a match: the ball, the goal frames, the ground and about 70 volumes
// (22 footballers' volumes moving every step, 22 pass-lane blockers, pitch-edge, goal and
// goalkeeper volumes), with the events delivered.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// Adds a fixed box centred on the given point. As a trigger it reports overlaps but pushes
// nothing, so the ball passes through it.
void Volume(Scene& s, const Vec3& at, const Vec3& size, int layer) {
    SceneObject* v = s.CreateObject("Volume");
    v->SetLocalPosition(at);
    v->SetLayer(layer);
    auto* b = v->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = true;
}

void BuildPitch(Scene& s) {
    SceneObject* ground = s.CreateObject("Ground");
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0. The ball, with radius
    // 0.25 and centre at 0.25, starts just touching it.
    ground->SetLocalPosition({0, -0.5f, 0});
    ground->SetLayer(1);
    auto* g = ground->AddComponent<BoxCollider>();
    g->size = {200, 1, 140};
    g->material = PhysicMaterial::Grass();

    SceneObject* ball = s.CreateObject("Ball");
    ball->SetLocalPosition({0, 0.25f, 0});
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->radius = 0.25f;
    sphere->material = PhysicMaterial::Ball();
    ball->AddComponent<Rigidbody>()->drag = 0.3f;

    // Each pass builds one end of the pitch, mirrored by the sign: -1 puts the frame at x = -60
    // and 1 puts it at x = 60.
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-3.66f, 3.66f}) {
            SceneObject* post = s.CreateObject("Post");
            // The centre is half of the 2.44 height, so the post runs from the ground to the
            // crossbar.
            post->SetLocalPosition({side * 60, 1.22f, z});
            auto* c = post->AddComponent<CapsuleCollider>();
            c->radius = 0.06f;
            c->height = 2.44f;
        }
        SceneObject* bar = s.CreateObject("Crossbar");
        bar->SetLocalPosition({side * 60, 2.44f, 0});
        auto* c = bar->AddComponent<CapsuleCollider>();
        c->radius = 0.06f;
        c->height = 7.32f;
        // The height is measured along this axis, so the 7.32 bar spans the gap between the posts
        // at z = -3.66 and 3.66.
        c->direction = CapsuleCollider::Axis::Z;
        // The box runs from x = 60.5 to 62.5, just beyond the frame, so the ball has to pass
        // between the posts to reach it from the pitch.
        Volume(s, {side * 61.5f, 1.2f, 0}, {2, 2.4f, 7.2f}, side < 0 ? 12 : 11);
        Volume(s, {side * 61.5f, 5, -25}, {2, 10, 40}, side < 0 ? 13 : 14);
        Volume(s, {side * 61.5f, 5, 25}, {2, 10, 40}, side < 0 ? 13 : 14);
        // Here the sign picks a long edge instead of a goal end: z = -42 or 42, with 124 covering
        // x from -62 to 62.
        Volume(s, {0, 5, side * 42}, {124, 10, 2}, 10);
        Volume(s, {side * 57, 1, -5}, {2, 2, 3}, 17);  // goalkeeper side volumes
        Volume(s, {side * 57, 1, 5}, {2, 2, 3}, 17);
    }
    // Two rows of eleven: i % 11 spreads x from -50 to 50 in steps of 10, and i < 11 chooses both
    // the row and the layers of the side.
    for (int i = 0; i < 22; ++i) {
        SceneObject* p = s.CreateObject("Player");
        p->SetLocalPosition({float(i % 11) * 10 - 50, 1, i < 11 ? -10.0f : 10.0f});
        p->SetLayer(i < 11 ? 8 : 9);
        auto* body = p->AddComponent<CapsuleCollider>();
        body->isTrigger = true;
        body->radius = 0.8f;
        // A child of the footballer, so it moves along with it and the benchmark only has to place
        // the parent.
        SceneObject* blocker = p->CreateChild("Blocker");
        blocker->SetLayer(i < 11 ? 15 : 16);
        auto* b = blocker->AddComponent<CapsuleCollider>();
        b->isTrigger = true;
        b->radius = 0.6f;
    }
    // The ground only matters to the ball; the fixed volumes only to what moves.
    for (int layer = 8; layer <= 17; ++layer) Physics::IgnoreLayerCollision(1, layer);
    // Fixed volumes and blockers are not tested against each other or their own kind. Layers 8 and
    // 9, the footballers, stay out of this range and so still meet the volumes.
    for (int a = 10; a <= 17; ++a)
        for (int b = 10; b <= 17; ++b) Physics::IgnoreLayerCollision(a, b);
}

void BM_PhysicsStepOfAMatch(benchmark::State& state) {
    Engine engine(1);
    PhysicsWorld physics(engine);
    engine.RegisterScene(0, "Match", BuildPitch);
    engine.LoadScene(0);
    Scene& scene = *engine.scene();
    // Collected before the loop, so the search is not timed. Blockers are children, not roots, and
    // are not in the list.
    std::vector<SceneObject*> players;
    for (const auto& root : scene.roots())
        if (root->name() == "Player") players.push_back(root.get());
    Rigidbody* ball = scene.Find("Ball")->GetComponent<Rigidbody>();
    int frame = 0;
    for (auto _ : state) {
        // The footballers run every step; the ball gets a kick now and then.
        const float t = float(frame) * 0.02f;
        // Each footballer runs a circle, offset by its index so that they do not all move alike. A
        // move of 0.08 per 0.02 s is 4 units a second, and with the angle growing by 1 radian a
        // second the circle's radius is about 4.
        for (std::size_t i = 0; i < players.size(); ++i) {
            const Vec3 p = players[i]->localPosition();
            players[i]->SetLocalPosition(
                {p.x + 0.08f * std::sin(t + float(i)), 1, p.z + 0.08f * std::cos(t + float(i))});
        }
        // Every 100 steps is every 2 s of t. The first kick, at t = 0, is {0, 3, 20}; the next, at
        // t = 2, is about {27.3, 3, -8.3}.
        if (frame % 100 == 0) ball->SetVelocity({30.0f * std::sin(t), 3, 20.0f * std::cos(t)});
        // The frame is as long as the fixed step, so one iteration stands for one physics step.
        engine.Frame(Time::kFixedStep);
        ++frame;
    }
    // BuildPitch makes 64: the ground, the ball, 4 posts, 2 crossbars, 12 volumes, 22 footballers
    // and 22 blockers.
    state.counters["colliders"] = double(physics.colliderCount());
}
BENCHMARK(BM_PhysicsStepOfAMatch);

void BM_PassLaneRaycast(benchmark::State& state) {
    Engine engine(1);
    PhysicsWorld physics(engine);
    engine.RegisterScene(0, "Match", BuildPitch);
    engine.LoadScene(0);
    // One frame is run before the rays. Nothing moves the footballers after it, so each iteration
    // casts the same ray into the same scene.
    engine.Frame(Time::kFixedStep);
    // The ray starts where the first footballer stands and slants towards the other row, reaching
    // z = 10 at about x = 16.7. Footballers and blockers are triggers, so the query has to ask for
    // triggers to be hit.
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast({-50, 1, -10}, {1, 0, 0.3f}, kUnlimitedRay,
                                                  kAllLayers, QueryTriggers::Collide));
}
BENCHMARK(BM_PassLaneRaycast);

}  // namespace

BENCHMARK_MAIN();
