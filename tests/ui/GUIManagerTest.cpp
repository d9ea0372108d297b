/*
 * Opens and closes panels through GUIManager in a small scene and checks two records of the
 * result: the activePanels list, which changes at once, and each panel object's active flag, which
 * goes off about two seconds after a close. A closing routine looks at the list again when its
 * wait ends, so several tests reopen a panel inside that wait. Time moves only when a test runs
 * frames, and the wait follows the engine's time scale. The button components are tested through
 * their effect on the same list.
 */
#include "ui/GUIManager.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "ui/ButtonPanelController.h"
#include "ui/ButtonPanelDisableCondition.h"

using namespace platform;
using namespace football;

namespace {

struct Panels : ::testing::Test {
    Engine engine;
    GUIManager* gui = nullptr;

    void SetUp() override {
        engine.RegisterScene(1, "Game", [](Scene& s) {
            SceneObject* root = s.CreateObject("GUI");
            auto* g = root->AddComponent<GUIManager>();
            // A panel's id is its index in panelAnimators, so 32 entries give the ids 0 to 31.
            // Each object is switched off before its animator is added, so every test starts with
            // all panels closed.
            for (int i = 0; i < 32; ++i) {
                SceneObject* p = root->CreateChild("Panel" + std::to_string(i));
                p->SetActive(false);
                g->panelAnimators.push_back(p->AddComponent<PanelAnimator>());
            }
            g->labelTexts.push_back(root->CreateChild("Label0")->AddComponent<Text>());
        });
        engine.LoadScene(1);
        gui = GUIManager::instance;
        ASSERT_NE(gui, nullptr);
        engine.Frame(1.0 / 60);
    }
    bool Active(int id) { return gui->panelAnimators[id]->object()->activeSelf(); }
    void Seconds(double s) {
        const double dt = 1.0 / 60;
        // The small margin absorbs rounding in the summed steps. Half a second is 30 frames;
        // without it a sum just below 0.5 would run a 31st.
        for (double t = 0; t < s - 1e-9; t += dt) engine.Frame(dt);
    }
};

TEST_F(Panels, EnableTwiceListsOnceAndShowsOnce) {
    gui->EnablePanel(3);
    gui->EnablePanel(3);
    EXPECT_EQ(gui->activePanels, std::vector<int>{3});
    EXPECT_TRUE(Active(3));
    EXPECT_NE(gui->panelAnimators[3]->state(), PanelAnimator::State::Hidden);
}

TEST_F(Panels, ClosedPanelTurnsOffOnlyAfterTwoSecondsOfGameTime) {
    gui->EnablePanel(5);
    gui->DisablePanel(5);
    gui->DisablePanel(5);  // closing a closing panel does nothing
    EXPECT_TRUE(gui->activePanels.empty());
    Seconds(1.9);
    EXPECT_TRUE(Active(5));
    Seconds(0.2);
    EXPECT_FALSE(Active(5));
}

// The close at 0 s would switch the panel off at 2 s, but by then the panel is listed again, so
// the routine leaves it on. The clock runs to 4 s to get well past that moment.
TEST_F(Panels, ReopenedWithinTwoSecondsStaysActiveAndListedOnce) {
    gui->EnablePanel(5);
    gui->DisablePanel(5);
    Seconds(1.0);
    gui->EnablePanel(5);
    Seconds(3.0);
    EXPECT_TRUE(Active(5));
    EXPECT_EQ(gui->activePanels, std::vector<int>{5});
}

TEST_F(Panels, FirstCloseRoutineEndsTheSecondOpeningEarly) {
    // open, close, open, close within 2 s: the first routine switches the panel off 2 s after
    // the first close, although the second hide has not had its 2 s.
    gui->EnablePanel(5);
    gui->DisablePanel(5);
    Seconds(0.5);
    gui->EnablePanel(5);
    gui->DisablePanel(5);
    // This is 2.1 s after the first close but only 1.6 s after the second. The first routine finds
    // the panel unlisted and switches it off.
    Seconds(1.6);
    EXPECT_FALSE(Active(5));
}

TEST_F(Panels, CloseAllKeepingOnePanel) {
    gui->EnablePanel(1);
    // The panel to be kept is opened between the two others, so closing has to work on both sides
    // of it in the list.
    gui->EnablePanel(0);
    gui->EnablePanel(2);
    gui->DisableActivePanels(0);
    EXPECT_EQ(gui->activePanels, std::vector<int>{0});
    EXPECT_NE(gui->panelAnimators[0]->state(), PanelAnimator::State::Hiding);
    Seconds(2.1);
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(Active(1));
    EXPECT_FALSE(Active(2));
    // A kept panel that was closed stays closed.
    gui->EnablePanel(4);
    gui->DisableActivePanels(7);
    EXPECT_TRUE(gui->activePanels.empty());
    Seconds(2.1);
    EXPECT_FALSE(Active(7));
    EXPECT_FALSE(Active(4));
}

TEST_F(Panels, CloseAllSkipsAMissingControllerAndStillDropsIt) {
    gui->EnablePanel(6);
    gui->EnablePanel(8);
    // Panel 6 comes first in the list, so its missing animator must not stop the closing before
    // panel 8 is reached.
    gui->panelAnimators[6] = nullptr;
    gui->DisableActivePanels();
    EXPECT_TRUE(gui->activePanels.empty());
    Seconds(2.1);
    EXPECT_FALSE(Active(8));
}

TEST_F(Panels, PausedTimeScaleHoldsClosingPanels) {
    gui->EnablePanel(29);
    engine.time().scale = 0.0;
    gui->DisablePanel(29);
    // Ten seconds of frames at scale 0 add no game time, so the closing panel does not get any
    // nearer to its end.
    Seconds(10.0);
    EXPECT_TRUE(Active(29));
    engine.time().scale = 0.65;
    // At scale 0.65, two seconds of game time take 2 / 0.65, about 3.08 s of frames; the extra 0.1
    // s carries the clock past the end.
    Seconds(2.0 / 0.65 + 0.1);
    EXPECT_FALSE(Active(29));
}

TEST_F(Panels, PanelButtonsCloseBeforeOpeningAndConditionGuards) {
    SceneObject* b = engine.scene()->CreateObject("Button");
    auto* open = b->AddComponent<ButtonPanelController>();
    open->DisabelAllPanels = true;
    open->EnablePanels = {2};
    gui->EnablePanel(1);
    gui->EnablePanel(2);
    // Panel 2 is both closed and opened by this click. Opening first and closing afterwards would
    // leave the list empty.
    open->ButtonClick();
    EXPECT_EQ(gui->activePanels, std::vector<int>{2});
    Seconds(2.1);
    EXPECT_TRUE(Active(2));  // its pending close found it listed again

    auto* cond = b->AddComponent<ButtonPanelDisableCondition>();
    cond->ActivePanelCondition = 9;
    cond->DisablePanels = {2};
    cond->ButtonClick();  // panel 9 is closed: nothing happens
    EXPECT_EQ(gui->activePanels, std::vector<int>{2});
    gui->EnablePanel(9);
    // Panel 9 is now open, so panel 2 is closed. The condition panel itself stays listed, since it
    // is only looked at.
    cond->ButtonClick();
    EXPECT_EQ(gui->activePanels, std::vector<int>{9});
}

TEST_F(Panels, IdsOutsideTheArraysAreLoggedAndIgnored) {
    LogCapture log;
    gui->EnablePanel(40);
    gui->DisablePanel(-1);
    gui->UpdateLabelText(3, "x");
    gui->UpdateLabelText(0, "Half Time");
    EXPECT_TRUE(gui->activePanels.empty());
    EXPECT_EQ(gui->labelTexts[0]->text, "Half Time");
    // One line for each of the three bad ids; the valid label 0 logs nothing.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0], "GUIManager: panel id 40 is outside 0-31; ignored");
}

}  // namespace
