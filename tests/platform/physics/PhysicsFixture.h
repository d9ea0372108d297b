/*
 * Gives physics tests an engine with a physics world attached, and static helpers that furnish a
 * scene with a ground, a ball and trigger boxes. A test passes Build a function that fills the
 * scene, advances time with Steps, then looks objects up by name. Build has to come first, because
 * lookups go to the scene it loads. The static helpers also serve tests that make their own
 * Engine.
 */
#pragma once
// A scene with a physics world, built by each test, stepped one physics step per frame.

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace platform;

inline constexpr float kBallRadius = 0.25f;

struct PhysicsFixture : ::testing::Test {
    // Declared before physics, which is constructed from it and is therefore destroyed first.
    Engine engine{7};
    PhysicsWorld physics{engine};

    void Build(std::function<void(Scene&)> builder) {
        engine.RegisterScene(0, "Physics", std::move(builder));
        engine.LoadScene(0);
    }
    // One frame of 0.02 s is exactly one physics step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Time::kFixedStep);
    }

    static SceneObject* Ground(Scene& s) {
        SceneObject* g = s.CreateObject("Ground");
        // The box is 1 thick, so its top face lies at y = 0 and a resting ball has its centre at
        // kBallRadius.
        g->SetLocalPosition({0, -0.5f, 0});
        auto* box = g->AddComponent<BoxCollider>();
        box->size = {400, 1, 400};
        box->material = PhysicMaterial::Grass();
        return g;
    }
    // A football: the body settings the match uses.
    static SceneObject* Ball(Scene& s, const Vec3& at) {
        SceneObject* b = s.CreateObject("Ball");
        b->SetLocalPosition(at);
        auto* sphere = b->AddComponent<SphereCollider>();
        sphere->radius = kBallRadius;
        sphere->material = PhysicMaterial::Ball();
        auto* rb = b->AddComponent<Rigidbody>();
        rb->mass = 0.45f;
        rb->drag = 0.3f;
        rb->angularDrag = 0.5f;
        return b;
    }
    static SceneObject* Volume(Scene& s, const char* name, const Vec3& at, const Vec3& size,
                               int layer) {
        SceneObject* v = s.CreateObject(name);
        v->SetLocalPosition(at);
        v->SetLayer(layer);
        auto* box = v->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return v;
    }
    SceneObject* Find(const char* name) const { return engine.scene()->Find(name); }
    // The name must exist: Find gives null for an unknown one, and the result is used unchecked.
    Rigidbody* Body(const char* name) const { return Find(name)->GetComponent<Rigidbody>(); }
};

}  // namespace physics_test
