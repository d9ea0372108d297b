/*
 * Asks one cache about two objects in turn while components are added and destroyed, checking that
 * a remembered answer, found or null, does not outlive the change that made it wrong.
 */
#include <gtest/gtest.h>

#include "platform/core/CachedComponent.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

struct Part : ComponentOf<Part> {};
struct Other : ComponentOf<Other> {};

TEST(CachedComponent, FollowsTheObjectAndItsComponentList) {
    Engine engine;
    engine.RegisterScene(0, "S", [](Scene&) {});
    engine.LoadScene(0);
    SceneObject* a = engine.scene()->CreateObject("a");
    SceneObject* b = engine.scene()->CreateObject("b");
    CachedComponent<Part> cache;
    EXPECT_EQ(cache.Get(nullptr), nullptr);
    EXPECT_EQ(cache.Get(a), nullptr);
    Part* first = a->AddComponent<Part>();
    EXPECT_EQ(cache.Get(a), first);  // added after a miss
    Part* onB = b->AddComponent<Part>();
    EXPECT_EQ(cache.Get(b), onB);
    EXPECT_EQ(cache.Get(a), first);
    a->DestroyComponent(first);
    engine.Frame(1.0 / 60);  // destruction happens at the end of the frame
    EXPECT_EQ(cache.Get(a), nullptr);
    // The Other goes in first, so the last lookup has to match by type, not take the first
    // component listed.
    a->AddComponent<Other>();
    Part* second = a->AddComponent<Part>();
    EXPECT_EQ(cache.Get(a), second);
}

}  // namespace
