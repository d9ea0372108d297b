/*
 * Builds a small title scene in a real engine and drives it with key events, direct calls to the
 * page and counted frames. The fixture loads the title as scene 0 and registers a bare second
 * scene for the play button to reach. Tests that press keys or change scene run a frame before
 * checking the result, while the page's own quit methods are checked straight after the call.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"
#include "ui/TitleScreenIntro.h"
#include "ui/startpage.h"

using namespace platform;
using namespace football;

namespace {

struct Title : ::testing::Test {
    Engine engine;
    // Holds a reference to the engine, so it must be declared after it: members are built in this
    // order and destroyed in reverse.
    TweenSystem tweens{engine};
    startpage* page = nullptr;
    SceneObject* quitPanel = nullptr;
    SceneObject* playButton = nullptr;

    void SetUp() override {
        engine.RegisterScene(0, "Title", [](Scene& s) {
            SceneObject* root = s.CreateObject("Title");
            auto* p = root->AddComponent<startpage>();
            p->settingspanel = root->CreateChild("Settings");
            p->quitpagepanel = root->CreateChild("Quit");
            p->settingspanel->SetActive(false);
            p->quitpagepanel->SetActive(false);
            auto* intro = root->AddComponent<TitleScreenIntro>();
            intro->play = root->CreateChild("Play");
            // This resting place is where the intro has to bring the object back to; the last test
            // expects y to end at -200.
            intro->play->SetLocalPosition({0.0f, -200.0f, 0.0f});
            intro->settingbtn = root->CreateChild("SettingsButton");
            intro->settingbtn->SetLocalPosition({700.0f, -400.0f, 0.0f});
        });
        engine.RegisterScene(1, "Game", [](Scene& s) { s.CreateObject("GameRoot"); });
        engine.LoadScene(0);
        page = engine.scene()->Find("Title")->GetComponent<startpage>();
        quitPanel = page->quitpagepanel;
        playButton = engine.scene()->Find("Play");
    }
    void Frame() { engine.Frame(1.0 / 60); }
};

// A stray Escape never ends the game: it asks first, and closes whatever dialog is open.
TEST_F(Title, BackKeyAsksBeforeQuittingAndClosesTheOpenDialog) {
    Frame();
    auto press = [&] {
        // Press and release go into separate input frames, each followed by an engine frame, so
        // the next press() counts as a new key-down and not a held key.
        engine.input().BeginFrame();
        engine.input().KeyPressed(SDLK_ESCAPE);
        Frame();
        engine.input().BeginFrame();
        engine.input().KeyReleased(SDLK_ESCAPE);
        Frame();
    };
    press();
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(quitPanel->activeSelf());
    press();
    EXPECT_FALSE(quitPanel->activeSelf());
    // With the settings open, back must close them without also raising the quit question.
    page->Settingspage();
    press();
    EXPECT_FALSE(page->settingspanel->activeSelf());
    EXPECT_FALSE(quitPanel->activeSelf());
    // The game controller's B is back on the title too.
    engine.input().GamepadConnected(0);
    engine.input().BeginFrame();
    engine.input().GamepadButtonChanged(0, PadButton::B, true);
    Frame();
    EXPECT_TRUE(quitPanel->activeSelf());
    page->Quitbutton();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(Title, QuitDialogLogsOncePerPressAndBackLeavesTheTitleAsItWas) {
    LogCapture log;
    page->Quit();
    EXPECT_TRUE(quitPanel->activeSelf());
    page->backtomain();
    EXPECT_FALSE(quitPanel->activeSelf());
    page->Quit();
    // Two Quit() calls give two entries; the backtomain() between them adds none.
    EXPECT_EQ(log.Count("QUIt"), 2);
    EXPECT_FALSE(engine.quitRequested());
    page->Quitbutton();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(Title, PlayLoadsTheGameScene) {
    Frame();
    page->Play();
    Frame();
    EXPECT_NE(engine.scene()->Find("GameRoot"), nullptr);
}

TEST_F(Title, IntroFliesTheArtInAndSlowerAtALowerTimeScale) {
    engine.time().scale = 0.55;  // as the match's home button leaves it
    Frame();                     // first-frame step: the tweens start
    EXPECT_FLOAT_EQ(playButton->position().y, 2000.0f);
    EXPECT_FLOAT_EQ(playButton->position().x, 0.0f);  // the other axes are the object's own
    // play: 0.3 s delay and 1 s of game time = 1.3 / 0.55 s of real time.
    for (int i = 0; i < 60 * 2; ++i) Frame();
    // 120 frames are 2 s of real time, or 2 * 0.55 = 1.1 s of game time, short of the 1.3 s
    // needed.
    EXPECT_GT(playButton->position().y, -200.0f);
    // A third second brings game time to 1.65 s, past the end of the tween.
    for (int i = 0; i < 60 * 1; ++i) Frame();
    EXPECT_NEAR(playButton->position().y, -200.0f, 1e-3f);
    EXPECT_NEAR(engine.scene()->Find("SettingsButton")->position().x, 700.0f, 1e-3f);
}

}  // namespace
