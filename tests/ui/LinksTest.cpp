// The link buttons hand their address to the engine's URL opener (the desktop's browser in the
// game); a page without an address opens nothing and has no button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "scenes/TitleScene.h"
#include "ui/MoreGame.h"
#include "ui/OpenLink.h"

namespace football {
namespace {

// Stands in for the desktop: the opener set in SetUp records addresses in opened instead of
// starting a browser. The two components hang on a bare object, so tests call their click handlers
// directly, without drawing or clicking buttons.
struct Links : ::testing::Test {
    platform::Engine engine;
    platform::TweenSystem tweens{engine};
    std::vector<std::string> opened;
    MoreGame* more = nullptr;
    OpenLink* link = nullptr;

    void SetUp() override {
        engine.SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        engine.RegisterScene(0, "Links", [](platform::Scene& s) {
            platform::SceneObject* o = s.CreateObject("Links");
            o->AddComponent<MoreGame>();
            o->AddComponent<OpenLink>();
        });
        engine.LoadScene(0);
        // These pointers are borrowed from the scene, which exists once LoadScene has run the
        // builder above. The title test loads a different scene and from then on looks objects up
        // afresh.
        more = engine.scene()->Find("Links")->GetComponent<MoreGame>();
        link = engine.scene()->Find("Links")->GetComponent<OpenLink>();
    }
};

TEST_F(Links, EachButtonOpensItsConfiguredAddress) {
    // Three different addresses make a swapped button visible. Comparing the whole vector also
    // checks the order of the clicks and that none of them opened twice.
    more->storePage = "https://store.test/app";
    more->developerPage = "https://store.test/studio";
    link->Link = "https://club.test/";
    more->Rate();
    more->More();
    link->ButtonClick();
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://store.test/app", "https://store.test/studio",
                                        "https://club.test/"}));
}

TEST_F(Links, AnEmptyAddressOpensNothing) {
    // The capture must exist before Rate runs, or the message checked below would be missed.
    platform::LogCapture log;
    // Cleared by hand because the build may have configured a store page.
    more->storePage.clear();
    more->Rate();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("MoreGame: the build has no address for the store page"));
}

TEST_F(Links, PrivacyOpensTheStatementShippedWithTheGame) {
    more->Privacy();
    ASSERT_EQ(opened.size(), 1u);
    if (std::string(FOOTBALL_PRIVACY_POLICY_URL).empty()) {
        EXPECT_EQ(opened[0], "file://" + MoreGame::PrivacyStatementPath());
        EXPECT_TRUE(std::filesystem::is_regular_file(MoreGame::PrivacyStatementPath()));
    } else {
        EXPECT_EQ(opened[0], FOOTBALL_PRIVACY_POLICY_URL);
    }
}

TEST_F(Links, TheTitleHasAMoreGamesButtonOnlyWithAnAddress) {
    engine.RegisterScene(kTitleSceneIndex, "Title", [](platform::Scene& s) { BuildTitleScene(s); });
    engine.LoadScene(kTitleSceneIndex);
    // Compares against HasMore instead of a fixed answer, so the test holds for builds with and
    // without an address. The privacy button has no such condition.
    EXPECT_EQ(engine.scene()->Find("MoreButton") != nullptr, MoreGame::HasMore());
    EXPECT_NE(engine.scene()->Find("PrivacyButton"), nullptr);
}

}  // namespace
}  // namespace football
