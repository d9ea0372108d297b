// The same seed plays the same friendly: two runs in one process, each with its own engine and
// the modules main runs, give byte-identical reports. The whole-friendly runs of the football
// binary check this in the release pass; this short one keeps it checked under the sanitizer.
#include <gtest/gtest.h>

#include <string>

#include "../game/GameSceneFixture.h"
#include "app/AutoplayPilot.h"
#include "app/AutoplayReport.h"
#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/TitleScene.h"

namespace football {
namespace {

// One friendly from the title with halves a few clock ticks long; the report, or the reason
// the pilot stopped.
std::string ShortFriendly(std::uint64_t seed) {
    platform::PreferenceStore::UseMemory();
    platform::Engine engine(seed);
    platform::TweenSystem tweens(engine);
    platform::ActionInput actions(engine);
    platform::UISystem ui(engine);
    ui.SetDrawListWanted(false);
    platform::PhysicsWorld physics(engine);
    AutoplayPilot pilot(1);
    RegisterScenes(engine, testing::LoadTeamDatabase("cup.json"));
    engine.LoadScene(kTitleSceneIndex);
    int half = 0;
    for (int frame = 0; frame < 6 * 60 * 60 && !pilot.finished() && pilot.failure().empty();
         ++frame) {
        const GameController* g = GameController::instance;
        const MatchController* m = MatchController::instance;
        // Wind the clock on once each half is under way.
        if (g && m && m->PlayingMatch && g->MatchHalf > half) {
            half = g->MatchHalf;
            GameController::instance->MatchTimer = 30;
        }
        engine.input().BeginFrame();
        pilot.Step(engine);
        engine.Frame(1.0 / 60.0);
    }
    platform::PreferenceStore::Reset();
    if (!pilot.finished()) return "unfinished: " + pilot.failure();
    AutoplayReport report;
    report.seed = seed;
    report.matches = pilot.matches();
    return report.ToJson();
}

TEST(AutoplayDeterminism, TheSameSeedPlaysTheSameShortFriendlyTwice) {
    const std::string first = ShortFriendly(4);
    ASSERT_EQ(first.find("unfinished"), std::string::npos) << first;
    EXPECT_EQ(ShortFriendly(4), first);
}

}  // namespace
}  // namespace football
