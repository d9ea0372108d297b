/*
 * Builds the full game scene once for each of two team files and checks that the GUIManager's
 * widget arrays have a non-null entry at each id listed as used. Each pass has its own engine and
 * in-memory preferences, so nothing carries over between modes.
 */
#include "vocabulary/UiIds.h"

#include <gtest/gtest.h>

#include "game/TeamDatabaseFile.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/GameScene.h"
#include "ui/GUIManager.h"

namespace football {
namespace {

template <class Array, class Ids>
void ExpectFilled(const char* what, const Array& array, const Ids& ids) {
    for (int id : ids) {
        // The bound is asserted before indexing; a failure leaves this helper only, so the caller
        // still checks the remaining arrays.
        ASSERT_LT(id, static_cast<int>(array.size())) << what << " " << id;
        EXPECT_NE(array[id], nullptr) << what << " " << id;
    }
}

// The built game scene holds a widget at every id the game's code uses, in both modes.
TEST(UiIds, GameSceneFillsEveryIdTheGameUses) {
    for (const char* file : {"cup.json", "league.json"}) {
        SCOPED_TRACE(file);
        platform::PreferenceStore::UseMemory();
        platform::Engine engine;
        platform::TweenSystem tweens{engine};
        const TeamDatabaseLoad load =
            TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + file);
        // Must stop the test here, because the scene builder below dereferences load.database.
        ASSERT_TRUE(load.ok()) << load.error;
        engine.RegisterScene(1, "Game",
                             [&](platform::Scene& s) { BuildGameScene(s, *load.database); });
        // The builder captures load by reference and has run by the time this returns, while load
        // is still in scope.
        engine.LoadScene(1);
        auto* gui = engine.scene()->Find("GUIManager")->GetComponent<GUIManager>();
        ASSERT_NE(gui, nullptr);
        EXPECT_GE(gui->panelAnimators.size(), static_cast<std::size_t>(uiid::kPanelCount));
        ExpectFilled("panel", gui->panelAnimators, uiid::kPanelsUsed);
        ExpectFilled("label", gui->labelTexts, uiid::kLabelsUsed);
        ExpectFilled("image", gui->images, uiid::kImagesUsed);
        ExpectFilled("button", gui->buttons, uiid::kButtonsUsed);
        ExpectFilled("slider", gui->sliders, uiid::kSlidersUsed);
        ExpectFilled("object", gui->objects, uiid::kObjectsUsed);
        platform::PreferenceStore::Reset();
    }
}

}  // namespace
}  // namespace football
