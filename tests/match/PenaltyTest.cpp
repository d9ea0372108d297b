// The penalty shoot-out: its rules on their own, then whole shoot-outs in the real game scene,
// reached the way a match reaches them (a level friendly at full time), with the kicks' results
// scripted so each case is exact.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <set>
#include <string>
#include <vector>

#include "game/GameController.h"
#include "game/TeamDatabaseFile.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "players/PlayerController.h"
#include "scenes/GameScene.h"
#include "scenes/PenaltyUi.h"
#include "scenes/Scenes.h"
#include "ui/GUIManager.h"
#include "ui/MatchView.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

// --- The rules ---

TEST(PenaltyRules, FirstFiveEachEndAsSoonAsTheSideBehindCannotCatchUp) {
    const struct {
        int kick, home, away;
        bool over;
    } cases[] = {
        {4, 3, 0, false},  // away has three kicks left
        {5, 3, 0, true},   // three each: away has two left, three behind
        {6, 3, 1, false},  // away has two kicks left, two behind
        {7, 3, 1, true},   // away missed its fourth
        {8, 4, 3, false},  // away's fifth kick can still level
        {9, 4, 4, false},  // level after five each: sudden death
        {9, 5, 4, true},  {9, 3, 4, true},
        {6, 0, 3, true},  // home took four, one left, three behind
        {0, 0, 0, false}, {0, 1, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchController::PenaltyShootOutOver(c.kick, c.home, c.away), c.over)
            << "after kick " << c.kick << " at " << c.home << "-" << c.away;
}

TEST(PenaltyRules, SuddenDeathIsDecidedOnlyAfterBothSidesKickedTheSameNumber) {
    // Home's sudden-death kick never ends it, whatever it gives.
    for (int kick : {10, 12, 20, 40}) {
        EXPECT_FALSE(MatchController::PenaltyShootOutOver(kick, 6, 5)) << kick;
        EXPECT_FALSE(MatchController::PenaltyShootOutOver(kick, 5, 5)) << kick;
    }
    // After the away kick of a pair: over when not level, on whatever round.
    for (int kick : {11, 13, 21, 41}) {
        EXPECT_TRUE(MatchController::PenaltyShootOutOver(kick, 6, 5)) << kick;
        EXPECT_TRUE(MatchController::PenaltyShootOutOver(kick, 5, 6)) << kick;
        EXPECT_FALSE(MatchController::PenaltyShootOutOver(kick, 6, 6)) << kick;
    }
}

TEST(PenaltyRules, TakersGoTenMinusNThenEveryoneElseBeforeAnyoneTwice) {
    // The first eleven kicks: 10 - n, home 10, 8, ..., 0 and away 9, 7, ..., 1.
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(MatchController::PenaltyTakerIndex(n), 10 - n) << n;
    for (bool home : {true, false}) {
        std::vector<int> order;
        for (int k = 0; k < 22; ++k)
            order.push_back(MatchController::PenaltyTakerIndex(2 * k + (home ? 0 : 1)));
        // Each side's first eleven kicks are eleven different footballers, goalkeeper included,
        // and the twelfth starts the same order again.
        const std::set<int> firstEleven(order.begin(), order.begin() + 11);
        EXPECT_EQ(firstEleven.size(), 11u) << home;
        EXPECT_TRUE(firstEleven.count(0)) << home;
        for (int k = 11; k < 22; ++k) EXPECT_EQ(order[k], order[k - 11]) << home << " " << k;
    }
    EXPECT_EQ(MatchController::PenaltyTakerIndex(11), 10);  // away's sixth kick
}

TEST(PenaltyRules, ButtonsSpotsDivesAndMarkers) {
    EXPECT_EQ(MatchController::PenaltySpotOfButton(0), 2);
    EXPECT_EQ(MatchController::PenaltySpotOfButton(1), 6);
    EXPECT_EQ(MatchController::PenaltySpotOfButton(2), 3);
    for (int bad : {-1, 3, 99}) EXPECT_EQ(MatchController::PenaltySpotOfButton(bad), -1) << bad;
    EXPECT_EQ(MatchController::PenaltyDiveTrigger(2), "goalkeeper-jump-right");
    EXPECT_EQ(MatchController::PenaltyDiveTrigger(3), "goalkeeper-jump-left");
    for (int spot : {6, 0, 1, -1})
        EXPECT_EQ(MatchController::PenaltyDiveTrigger(spot), "goalkeeper-flatten");
    // Kick n's marker is 19 + n for the first five rounds, then the ten are used again.
    for (int n = 0; n < 10; ++n) EXPECT_EQ(MatchController::PenaltyMarkerImage(n), 19 + n);
    EXPECT_EQ(MatchController::PenaltyMarkerImage(10), 19);
    EXPECT_EQ(MatchController::PenaltyMarkerImage(11), 20);
    EXPECT_EQ(MatchController::PenaltyMarkerImage(23), 22);
}

// --- Whole shoot-outs in the game scene ---

std::shared_ptr<const TeamDatabase> CupDatabase() {
    auto load = TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/cup.json");
    EXPECT_TRUE(load.ok()) << load.error;
    return std::make_shared<const TeamDatabase>(std::move(*load.database));
}

constexpr double kFrame = 1.0 / 30;

struct ShootOut : ::testing::Test {
    Engine engine;
    TweenSystem tweens{engine};
    ActionInput actions{engine};
    PhysicsWorld physics{engine};
    GameController* game = nullptr;
    MatchController* match = nullptr;
    GUIManager* gui = nullptr;
    // The taker of each kick taken, as the controller flagged him.
    std::vector<PlayerController*> takers;

    void SetUp() override {
        PreferenceStore::UseMemory();
        RegisterScenes(engine, CupDatabase());
        LoadGameScene();
    }
    void TearDown() override { PreferenceStore::Reset(); }
    // A fresh game scene (for a test that plays several shoot-outs).
    void LoadGameScene() {
        engine.LoadScene(kGameSceneIndex);
        engine.Frame(kFrame);
        engine.Frame(kFrame);
        game = GameController::instance;
        match = MatchController::instance;
        gui = GUIManager::instance;
        takers.clear();
        ASSERT_TRUE(game && match && gui);
    }

    void Play(double seconds) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end - 1e-9) engine.Frame(kFrame);
    }
    bool PanelOpen(int id) const { return gui->IsPanelActive(id); }
    Vec4 Marker(int image) const { return gui->images[image]->color; }
    PlayerController* Player(bool home, int i) const {
        return home ? match->HomeTeamPlayers.at(i) : match->AwayTeamPlayers.at(i);
    }
    Vec3 Spot() const { return match->PenaltyShootTransform->position(); }

    // A friendly played through its intro, then level at the end of the second half with the
    // ball calm at the centre: the clock itself starts the shoot-out.
    void ReachShootOut(bool userHome = true, bool cupKnockOut = false) {
        game->QuickMatchOpen();
        game->StartQuickMatch();
        Play(20.0);
        ASSERT_TRUE(match->PlayingMatch);
        match->IsPlayerHome = userHome;
        if (cupKnockOut) {
            game->CurrentMatchType = 1;
            game->TournamentMatchID = 50;
        }
        game->MatchHalf = 2;
        game->HomeScore = game->AwayScore = 1;
        game->MatchTimer = 0;
        match->BallTransform->SetPosition({0.0f, 0.5f, 0.0f});
        match->BallRigidbody()->SetVelocity(Vec3(0.0f));
        Play(0.5);
        ASSERT_TRUE(match->IsRoutineRunning(GameController::kPenaltyInit));
        ASSERT_FALSE(game->IsRoutineRunning(GameController::kEndHalf));
    }
    // Plays until the user is asked for a spot; false if the shoot-out ended instead.
    bool WaitForChoice(double limit = 8.0) {
        const double end = engine.time().time + limit;
        while (!match->PenaltyAuthorization && engine.time().time < end) {
            // Once a kick has been taken, a closed board means the shoot-out is over.
            if (match->PenaltyRound > 0 && !PanelOpen(uiid::kPenaltyBoard)) return false;
            engine.Frame(kFrame);
        }
        return match->PenaltyAuthorization;
    }
    // The flagged taker of the kick just started.
    PlayerController* FlaggedTaker() const {
        PlayerController* found = nullptr;
        for (auto* squad : {&match->HomeTeamPlayers, &match->AwayTeamPlayers})
            for (PlayerController* p : *squad)
                if (p->IsShootingPenalty) {
                    EXPECT_EQ(found, nullptr) << "two takers";
                    found = p;
                }
        return found;
    }
    // One kick with its result scripted: the taker is held back and the goal, if any, reported
    // as the ball's goal volume would, a second into the kick.
    void Kick(int position, bool goal) {
        ASSERT_TRUE(match->PenaltyAuthorization);
        match->ButtonPenaltyClick(position);
        takers.push_back(FlaggedTaker());
        ASSERT_NE(takers.back(), nullptr);
        takers.back()->IsShootingPenalty = false;
        Play(1.2);
        if (goal) match->GoalScored(false);
        Play(2.4);  // the result comes 3.5 s after the press
    }
    // Kicks the outcomes in order; returns how many kicks were taken before it ended.
    int RunShootOut(const std::vector<bool>& goals) {
        int taken = 0;
        for (bool goal : goals) {
            if (!WaitForChoice()) break;
            Kick(taken % 3, goal);
            ++taken;
        }
        return taken;
    }
    std::vector<bool> Repeat(bool goal, int n) { return std::vector<bool>(n, goal); }
};

TEST_F(ShootOut, ALevelFriendlyGoesToPenaltiesSetUpForTheFirstKick) {
    ReachShootOut();
    // Presses while the shoot-out is still setting up do nothing.
    match->ButtonPenaltyClick(0);
    Play(1.0);
    match->ButtonPenaltyClick(0);
    EXPECT_EQ(FlaggedTaker(), nullptr);
    ASSERT_TRUE(WaitForChoice());
    EXPECT_TRUE(match->IsPenaltyShooting);
    EXPECT_FALSE(match->PlayingMatch);
    EXPECT_FALSE(match->GoToBanch);
    EXPECT_TRUE(PanelOpen(uiid::kPenaltyButtons));
    EXPECT_TRUE(PanelOpen(uiid::kPenaltyBoard));
    EXPECT_FALSE(PanelOpen(uiid::kMatchControls));
    EXPECT_FALSE(PanelOpen(uiid::kScoreBoard));
    EXPECT_EQ(game->cameraSmoothFollow->positionID, 2);
    EXPECT_EQ(match->PenaltyRound, 0);
    EXPECT_EQ(game->HomePenaltyScore, 0);
    EXPECT_EQ(game->AwayPenaltyScore, 0);
    for (int id = 19; id <= 28; ++id)
        EXPECT_EQ(Marker(id), MatchController::kPenaltyMarkerNotTaken);
    // Ball on the spot; home 10 beside it; the away goalkeeper on his line; the home one waits.
    const Vec3 spot = Spot();
    EXPECT_LT(Distance(match->BallTransform->position(), spot), 0.3f);
    auto flat = [](Vec3 v) { return Vec3(v.x, 0.0f, v.z); };
    EXPECT_LT(Distance(flat(Player(true, 10)->object()->position()), flat(spot + Vec3(4, 0, -4))),
              0.5f);
    EXPECT_LT(Distance(flat(Player(false, 0)->object()->position()), flat(spot + Vec3(-12, 0, 0))),
              0.5f);
    EXPECT_LT(Length(flat(Player(true, 0)->object()->position())), 0.5f);
    // The buttons say what the choice is for: the user's kick now, his goalkeeper's dive next.
    auto caption = [&] {
        return engine.scene()
            ->Find(kPenaltyButtonNames[0])
            ->parent()
            ->FindChild("Caption")
            ->GetComponent<Text>()
            ->text;
    };
    EXPECT_EQ(caption(), kPenaltyCaptionShoot);
    Kick(1, false);
    ASSERT_TRUE(WaitForChoice());
    EXPECT_EQ(caption(), kPenaltyCaptionDive);
}

TEST_F(ShootOut, ScriptedShootOutsEndWhenDecidedAndOnlyThen) {
    const struct {
        const char* name;
        std::vector<bool> goals;  // kick by kick, home first
        int kicks, home, away;
    } cases[] = {
        {"3-0 after six kicks", {1, 0, 1, 0, 1, 0}, 6, 3, 0},
        {"away misses its fourth at 3-1", {1, 0, 1, 1, 1, 0, 0, 0}, 8, 3, 1},
        {"4-3 then away's fifth misses", {1, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 10, 4, 3},
        {"4-4, then 5-4 in the first sudden-death pair",
         {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0},
         12,
         5,
         4},
        {"sudden death: home misses first, away scores",
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1},
         12,
         5,
         6},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) LoadGameScene();
        first = false;
        ReachShootOut();
        std::vector<bool> goals = c.goals;
        goals.insert(goals.end(), 6, true);  // more than it takes: the end must come by itself
        EXPECT_EQ(RunShootOut(goals), c.kicks);
        EXPECT_EQ(game->HomePenaltyScore, c.home);
        EXPECT_EQ(game->AwayPenaltyScore, c.away);
        // The decided shoot-out hands over to the end of the match.
        EXPECT_FALSE(PanelOpen(uiid::kPenaltyBoard));
        EXPECT_FALSE(match->PenaltyAuthorization);
        EXPECT_EQ(gui->labelTexts[uiid::kLabelResultTitle]->text, "End Match");
        EXPECT_EQ(gui->labelTexts[uiid::kLabelResultHomePenalties]->text, std::to_string(c.home));
        EXPECT_EQ(gui->labelTexts[uiid::kLabelResultAwayPenalties]->text, std::to_string(c.away));
        EXPECT_TRUE(gui->objects[uiid::kObjectPenaltyScores]->activeSelf());
        const int finished = game->matchesFinished;
        Play(8.0);
        EXPECT_EQ(game->matchesFinished, finished + 1);
        EXPECT_FALSE(match->IsPenaltyShooting);
        EXPECT_TRUE(PanelOpen(uiid::kFriendly));
    }
}

TEST_F(ShootOut, LongSuddenDeathEveryoneKicksOnceBeforeAnyoneKicksTwice) {
    ReachShootOut();
    // Fourteen rounds all scored, then home misses and away scores.
    ASSERT_EQ(RunShootOut(Repeat(true, 22)), 22);
    // Everyone has kicked by now: those waiting at the centre each have a place of their own
    // (piled up, they would push one another on every physics step).
    ASSERT_TRUE(WaitForChoice());
    std::vector<PlayerController*> waiting;
    for (bool home : {true, false})
        for (int i = 1; i < 11; ++i)
            if (Length(Player(home, i)->object()->position()) < 20.0f)
                waiting.push_back(Player(home, i));
    EXPECT_GE(waiting.size(), 18u);
    for (std::size_t a = 0; a < waiting.size(); ++a)
        for (std::size_t b = a + 1; b < waiting.size(); ++b)
            EXPECT_GE(Distance(waiting[a]->object()->position(), waiting[b]->object()->position()),
                      1.4f);
    std::vector<bool> goals = Repeat(true, 6);
    goals.push_back(false);
    goals.push_back(true);
    ASSERT_EQ(RunShootOut(goals), 8);
    EXPECT_EQ(game->HomePenaltyScore, 14);
    EXPECT_EQ(game->AwayPenaltyScore, 15);
    for (bool home : {true, false}) {
        std::vector<PlayerController*> side;
        for (std::size_t n = home ? 0 : 1; n < takers.size(); n += 2) side.push_back(takers[n]);
        ASSERT_EQ(side.size(), 15u);
        std::set<PlayerController*> firstEleven(side.begin(), side.begin() + 11);
        EXPECT_EQ(firstEleven.size(), 11u) << home;
        EXPECT_TRUE(firstEleven.count(Player(home, 0))) << "the goalkeeper kicks too";
        for (PlayerController* p : side) EXPECT_EQ(p->HomePlayer, home);
        // The order is the Part of the game everyone knows: 10 - n for the first eleven kicks.
        for (std::size_t k = 0; k < 11 && 2 * k + (home ? 0 : 1) <= 10; ++k)
            EXPECT_EQ(side[k], Player(home, 10 - static_cast<int>(2 * k + (home ? 0 : 1))));
        for (std::size_t k = 11; k < side.size(); ++k) EXPECT_EQ(side[k], side[k - 11]);
    }
}

TEST_F(ShootOut, BoardMarksEachKickAndStartsAfreshForSuddenDeath) {
    const Vec4 leagueLogo = gui->images[29]->color;
    ReachShootOut();
    // Five rounds: home scores, misses, scores, scores, misses; away misses, scores, ...
    const std::vector<bool> firstTen = {1, 0, 0, 1, 1, 1, 1, 0, 0, 1};
    ASSERT_EQ(RunShootOut(firstTen), 10);  // 3-3
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(Marker(19 + n), firstTen[n] ? MatchController::kPenaltyMarkerGoal
                                              : MatchController::kPenaltyMarkerMiss)
            << "kick " << n;
    // Sudden death: the markers are white again and kick 10 takes the first one.
    ASSERT_TRUE(WaitForChoice());
    for (int id = 19; id <= 28; ++id)
        EXPECT_EQ(Marker(id), MatchController::kPenaltyMarkerNotTaken);
    Kick(1, true);
    EXPECT_EQ(Marker(19), MatchController::kPenaltyMarkerGoal);
    EXPECT_EQ(Marker(20), MatchController::kPenaltyMarkerNotTaken);
    ASSERT_TRUE(WaitForChoice());
    Kick(1, false);
    EXPECT_EQ(Marker(20), MatchController::kPenaltyMarkerMiss);
    // The league view's logo (29) is never recoloured.
    EXPECT_EQ(gui->images[29]->color, leagueLogo);
}

TEST_F(ShootOut, ComputerChoosesItsSpotAndTheKeeperDivesToTheRightPlace) {
    for (bool userHome : {true, false}) {
        SCOPED_TRACE(userHome ? "user at home" : "user away");
        if (!userHome) LoadGameScene();
        ReachShootOut(userHome);
        for (int n = 0; n < 10; ++n) {
            ASSERT_TRUE(WaitForChoice()) << n;
            const int position = n % 3;
            const int spot = MatchController::PenaltySpotOfButton(position);
            match->ButtonPenaltyClick(position);
            // No kick, level at 0-0 all the way; the flag cleared stands for the strike.
            FlaggedTaker()->IsShootingPenalty = false;
            EXPECT_EQ(match->PenaltyPlayerTargetID, spot);
            const bool userKicks = userHome == (n % 2 == 0);
            if (userKicks || n < 4)
                EXPECT_NE(match->PenaltyCPUTargetID, spot) << n;
            else
                EXPECT_EQ(match->PenaltyCPUTargetID, spot) << n;
            // The defending goalkeeper dives as the taker strikes, towards his spot's node.
            PlayerController* keeper = Player(n % 2 != 0, 0);
            Play(0.2);
            EXPECT_TRUE(keeper->IsGoalkeeperSideJumping) << n;
            const int dive = userKicks ? match->PenaltyCPUTargetID : spot;
            Vec3 expected = match->HomeGoalTransform[dive]->position() + Vec3(3, 0, 0);
            expected.z *= userHome ? 0.7f : 0.9f;
            EXPECT_LT(Distance(keeper->DefenseHitPoint, expected), 1e-4f) << n;
            // Spot 2 is the goalkeeper's right, 3 his left (both as he faces the taker).
            if (dive == 2 || dive == 3) {
                EXPECT_EQ(keeper->CurrentClipName(), dive == 2 ? "Pulo Direita" : "Pulo Esquerda")
                    << n;
            }
            Play(0.5);
            EXPECT_FALSE(keeper->IsGoalkeeperSideJumping) << n;
            Play(2.0);
        }
    }
}

TEST_F(ShootOut, ADiveToTheSideOfTheKickReachesItWhateverTheRunUp) {
    ReachShootOut();
    struct Case {
        float takerSpeed;  // his run-up is a walk at a third less than this
        int position;      // button 0 spot 2, button 2 spot 3
    };
    const Case cases[] = {{4.0f, 0}, {4.0f, 2}, {8.0f, 0}, {8.0f, 2}, {12.0f, 0}, {12.0f, 2}};
    int kick = 0;
    for (const Case& c : cases) {
        // Each case is tried with the user kicking and with the user keeping goal.
        for (int side = 0; side < 2; ++side, ++kick) {
            SCOPED_TRACE(testing::Message() << "speed " << c.takerSpeed << ", button " << c.position
                                            << ", kick " << kick);
            ASSERT_TRUE(WaitForChoice());
            const int home = game->HomePenaltyScore, away = game->AwayPenaltyScore;
            match->ButtonPenaltyClick(c.position);
            PlayerController* taker = FlaggedTaker();
            ASSERT_NE(taker, nullptr);
            taker->PlayerSpeed = c.takerSpeed;
            // Taker and keeper go to the same side.
            match->PenaltyCPUTargetID = match->PenaltyPlayerTargetID;
            Play(3.6);
            EXPECT_EQ(game->HomePenaltyScore, home) << "saved";
            EXPECT_EQ(game->AwayPenaltyScore, away) << "saved";
        }
    }
}

TEST_F(ShootOut, ButtonsKeysAndPadChooseTheSpotAndBadOrLatePressesAreIgnored) {
    ReachShootOut();
    ASSERT_TRUE(WaitForChoice());
    // An id that is no button is logged and changes nothing: the choice is still open.
    {
        LogCapture log;
        match->ButtonPenaltyClick(3);
        match->ButtonPenaltyClick(-1);
        EXPECT_TRUE(
            log.Contains("ButtonPenaltyClick: position 3 is not a penalty button (0 to 2); "
                         "ignored"));
        EXPECT_TRUE(match->PenaltyAuthorization);
        EXPECT_EQ(FlaggedTaker(), nullptr);
    }
    // The on-screen buttons, left to right.
    SceneObject* right = engine.scene()->Find(kPenaltyButtonNames[2]);
    ASSERT_NE(right, nullptr);
    right->GetComponent<Button>()->Click();
    EXPECT_EQ(match->PenaltyPlayerTargetID, 3);
    EXPECT_FALSE(PanelOpen(uiid::kPenaltyButtons));
    // A second press during the kick does nothing: one kick, one round.
    engine.scene()->Find(kPenaltyButtonNames[0])->GetComponent<Button>()->Click();
    EXPECT_EQ(match->PenaltyPlayerTargetID, 3);
    Play(3.6);
    EXPECT_EQ(match->PenaltyRound, 1);
    // Keys 1, 2 and 3 are left, centre and right.
    const struct {
        SDL_Keycode key;
        int spot;
    } keys[] = {{SDLK_1, 2}, {SDLK_2, 6}, {SDLK_3, 3}};
    for (const auto& k : keys) {
        ASSERT_TRUE(WaitForChoice());
        // As the window's loop does: input is polled, then the frame runs.
        engine.input().BeginFrame();
        engine.input().KeyPressed(k.key);
        engine.Frame(kFrame);
        engine.input().BeginFrame();
        engine.input().KeyReleased(k.key);
        engine.Frame(kFrame);
        engine.input().BeginFrame();
        EXPECT_FALSE(match->PenaltyAuthorization) << k.key;
        EXPECT_EQ(match->PenaltyPlayerTargetID, k.spot) << k.key;
        Play(3.6);
    }
    EXPECT_EQ(match->PenaltyRound, 4);
}

// As the window's loop does: input is polled, then the frame runs.
void TapKey(Engine& engine, SDL_Keycode key) {
    engine.input().BeginFrame();
    engine.input().KeyPressed(key);
    engine.Frame(kFrame);
    engine.input().BeginFrame();
    engine.input().KeyReleased(key);
    engine.Frame(kFrame);
    engine.input().BeginFrame();
}

TEST_F(ShootOut, ThePauseKeyFreezesAndResumesTheShootOut) {
    ReachShootOut();
    // Already while the squads walk off, before the first choice: the key, and the button the
    // board carries while the match controls are closed.
    TapKey(engine, SDLK_p);
    EXPECT_EQ(engine.time().scale, 0.0) << "the walk-off pauses";
    TapKey(engine, SDLK_p);
    EXPECT_DOUBLE_EQ(engine.time().scale, MatchController::kPlayTimeScale);
    SceneObject* pause =
        gui->panelAnimators[uiid::kPenaltyBoard]->object()->FindChild("PauseButton");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(PanelOpen(uiid::kMatchControls));
    EXPECT_TRUE(pause->activeInHierarchy());
    pause->GetComponent<Button>()->Click();
    EXPECT_EQ(engine.time().scale, 0.0);
    match->ButtonUnpauseClick();
    ASSERT_TRUE(WaitForChoice());
    TapKey(engine, SDLK_p);
    EXPECT_EQ(engine.time().scale, 0.0);
    const double frozen = engine.time().time;
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_EQ(engine.time().time, frozen);
    EXPECT_TRUE(match->PenaltyAuthorization) << "the choice waits while paused";
    TapKey(engine, SDLK_p);
    EXPECT_DOUBLE_EQ(engine.time().scale, MatchController::kPlayTimeScale);
    // At the choice too.
    EXPECT_TRUE(pause->activeInHierarchy());
    pause->GetComponent<Button>()->Click();
    EXPECT_EQ(engine.time().scale, 0.0);
    EXPECT_TRUE(PanelOpen(uiid::kPause));
    match->ButtonUnpauseClick();
    match->ButtonPenaltyClick(1);
    Play(3.6);
    EXPECT_EQ(match->PenaltyRound, 1) << "the shoot-out goes on after the pause";
}

// A key pressed just before the whistle for the next choice is taken as the choice opens; one
// pressed well before is forgotten, and the choice waits for a new press.
TEST_F(ShootOut, AChoicePressedJustBeforeTheButtonsOpenIsKept) {
    ReachShootOut();
    const struct {
        double lead;  // game seconds before the buttons open
        SDL_Keycode key;
        bool kept;
    } cases[] = {{0.2, SDLK_3, true}, {1.0, SDLK_1, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WaitForChoice()) << c.lead;
        const int round = match->PenaltyRound;
        match->ButtonPenaltyClick(1);
        ASSERT_NE(FlaggedTaker(), nullptr);
        FlaggedTaker()->IsShootingPenalty = false;
        // The round counts up as the next kick's places are set; its choice opens 2 s of game
        // time later.
        while (match->PenaltyRound == round) engine.Frame(kFrame);
        Play(2.0 - c.lead);
        ASSERT_FALSE(match->PenaltyAuthorization) << c.lead;
        TapKey(engine, c.key);
        Play(c.lead + 0.1);
        if (c.kept) {
            EXPECT_FALSE(match->PenaltyAuthorization) << "taken as the choice opened";
            EXPECT_FALSE(PanelOpen(uiid::kPenaltyButtons));
            EXPECT_EQ(match->PenaltyPlayerTargetID, 3) << "the right-hand spot";
            EXPECT_NE(FlaggedTaker(), nullptr) << "the kick is under way";
        } else {
            EXPECT_TRUE(match->PenaltyAuthorization) << "the choice still waits";
            EXPECT_TRUE(PanelOpen(uiid::kPenaltyButtons));
            EXPECT_EQ(match->PenaltyPlayerTargetID, 6) << "the last kick's centre, unchanged";
        }
    }
}

// The choice's buttons and caption leave the taker, the ball, the goal and its keeper in sight
// on a desktop window, a wide phone and a small phone.
struct ShootOutView : ShootOut {
    platform::UISystem ui{engine};
};

TEST_F(ShootOutView, TheChoiceLeavesTakerBallAndGoalInSight) {
    ReachShootOut();
    ASSERT_TRUE(WaitForChoice());
    const platform::Camera* camera = matchview::MatchCamera(*engine.scene());
    ASSERT_NE(camera, nullptr);
    PlayerController* taker = Player(true, MatchController::PenaltyTakerIndex(0));
    PlayerController* keeper = Player(false, 0);
    const Vec3 up(0.0f, 1.7f, 0.0f);
    const struct {
        const char* what;
        Vec3 at;
    } sights[] = {{"ball", match->BallPosition()},
                  {"taker's feet", taker->object()->position()},
                  {"taker's waist", taker->object()->position() + up * 0.5f},
                  {"taker's head", taker->object()->position() + up},
                  {"keeper's head", keeper->object()->position() + up},
                  {"goal's left", match->HomeGoalTransform.at(3)->position()},
                  {"goal's middle", match->HomeGoalTransform.at(6)->position()},
                  {"goal's right", match->HomeGoalTransform.at(2)->position()}};
    // Everything the choice's panel draws: buttons, their labels, the caption.
    std::vector<SceneObject*> covers;
    SceneObject* panel = gui->panelAnimators[uiid::kPenaltyButtons]->object();
    for (platform::Image* image : panel->GetComponentsInChildren<platform::Image>())
        covers.push_back(image->object());
    for (platform::Text* text : panel->GetComponentsInChildren<platform::Text>())
        covers.push_back(text->object());
    ASSERT_GE(covers.size(), 4u);
    for (const Vec2 screen :
         {Vec2{1280.0f, 720.0f}, Vec2{2400.0f, 1080.0f}, Vec2{844.0f, 390.0f}}) {
        engine.input().SetScreenSize(screen);
        for (const auto& sight : sights) {
            const Vec3 p = camera->WorldToScreenPoint(sight.at, screen);
            const Vec2 at(p.x, p.y);
            EXPECT_TRUE(matchview::InPicture(at, screen)) << sight.what << " at " << screen.x;
            for (SceneObject* cover : covers) {
                ASSERT_NE(cover, nullptr);
                const auto r = ui.ScreenRectOf(*cover);
                ASSERT_TRUE(r);
                const bool inside =
                    at.x >= r->x && at.x <= r->x + r->w && at.y >= r->y && at.y <= r->y + r->h;
                EXPECT_FALSE(inside) << sight.what << " under " << cover->name() << " at "
                                     << screen.x << "x" << screen.y;
            }
        }
    }
}

TEST_F(ShootOut, OneGoalPerKickAndNoneBetweenKicks) {
    ReachShootOut();
    ASSERT_TRUE(WaitForChoice());
    // Between kicks (the ball on the spot, the choice open) a report counts for nothing.
    match->GoalScored(true);
    EXPECT_EQ(game->HomePenaltyScore, 0);
    match->ButtonPenaltyClick(1);
    FlaggedTaker()->IsShootingPenalty = false;
    Play(1.0);
    // A ball that comes back into the net is still one goal.
    match->GoalScored(true);
    Play(0.5);
    match->GoalScored(true);
    EXPECT_EQ(game->HomePenaltyScore, 1);
    EXPECT_EQ(game->AwayPenaltyScore, 0);
    Play(2.1);
    EXPECT_EQ(Marker(19), MatchController::kPenaltyMarkerGoal);
    EXPECT_EQ(match->PenaltyRound, 1);
    ASSERT_TRUE(WaitForChoice());
    match->ButtonPenaltyClick(0);
    FlaggedTaker()->IsShootingPenalty = false;
    Play(3.6);
    EXPECT_EQ(game->AwayPenaltyScore, 0);
    EXPECT_EQ(Marker(20), MatchController::kPenaltyMarkerMiss);
}

TEST_F(ShootOut, AKickThatGoesOutIsAMissAndStartsNoRestart) {
    ReachShootOut();
    ASSERT_TRUE(WaitForChoice());
    Kick(0, true);
    // Kick 1 flies wide and comes back over the touch line late, as a rebound would.
    ASSERT_TRUE(WaitForChoice());
    match->ButtonPenaltyClick(2);
    FlaggedTaker()->IsShootingPenalty = false;
    Play(3.0);
    match->BallBottomExit(true, {-55.5f, 0.5f, 8.0f});
    match->BallSideExit({-40.0f, 0.5f, 41.5f});
    EXPECT_FALSE(match->IsBallExit);
    // No corner or throw-in takes the ball away from the next kick.
    ASSERT_TRUE(WaitForChoice());
    Play(4.0);
    EXPECT_FALSE(match->IsBallExit);
    EXPECT_LT(Distance(match->BallTransform->position(), Spot()), 0.3f);
    EXPECT_EQ(Marker(20), MatchController::kPenaltyMarkerMiss);
    EXPECT_EQ(game->HomePenaltyScore, 1);
    EXPECT_EQ(game->AwayPenaltyScore, 0);
}

TEST_F(ShootOut, TakersReallyKickTowardsTheChosenSpotTheGoalkeeperToo) {
    ReachShootOut();
    auto kickAndWatch = [&](int position, int n) {
        ASSERT_TRUE(WaitForChoice()) << n;
        ASSERT_EQ(match->PenaltyRound, n);
        const int spot = MatchController::PenaltySpotOfButton(position);
        match->ButtonPenaltyClick(position);
        PlayerController* taker = FlaggedTaker();
        ASSERT_NE(taker, nullptr);
        // He runs in from beside the spot and kicks within the second before the dive.
        const double giveUp = engine.time().time + 3.0;
        while (taker->IsShootingPenalty && engine.time().time < giveUp) engine.Frame(kFrame);
        EXPECT_FALSE(taker->IsShootingPenalty) << "kick " << n << " never taken";
        const Vec3 v = match->BallRigidbody()->velocity();
        const Vec3 target = match->HomeGoalTransform[spot]->position() - Spot();
        EXPECT_LT(v.x, -20.0f) << n;  // towards the home goal
        EXPECT_GT(Dot(Normalized(Vec3(v.x, 0, v.z)), Normalized(Vec3(target.x, 0, target.z))),
                  0.98f)
            << n;
        Play(4.0);
    };
    for (int n = 0; n < 11; ++n) {
        game->HomePenaltyScore = game->AwayPenaltyScore = 0;
        if (n == 9) {
            // Level after five each whatever physics made of the kicks: this one is not taken.
            ASSERT_TRUE(WaitForChoice());
            Kick(1, false);
            continue;
        }
        // Kick 10 is the home goalkeeper's: he kicks from beside the spot, not from the centre.
        kickAndWatch(n % 2 == 0 ? 0 : 2, n);
    }
}

TEST_F(ShootOut, CupKnockOutIsDecidedByTheStoredPenaltyScoresAfterSuddenDeath) {
    // Level after five each, so only the sudden-death pair separates the two sides; each way
    // round, the stored shoot-out makes its winner the team that goes through.
    const struct {
        bool homeWins;
        int home, away;
    } cases[] = {{true, 6, 5}, {false, 5, 6}};
    const std::string id = "50";
    int winners[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.homeWins ? "home wins" : "away wins");
        if (i > 0) LoadGameScene();
        ASSERT_TRUE(game->IsCupMode());
        ReachShootOut(true, true);
        std::vector<bool> goals = Repeat(true, 10);
        goals.push_back(c.homeWins);
        goals.push_back(!c.homeWins);
        EXPECT_EQ(RunShootOut(goals), 12);
        Play(6.0);  // the end of the match stores the result
        const auto& store = PreferenceStore::Get();
        EXPECT_EQ(store.GetInt("played-" + id, 0), 1);
        EXPECT_EQ(store.GetInt("home-" + id, -1), store.GetInt("away-" + id, -2));
        EXPECT_EQ(store.GetInt("penalty-home-" + id, -1), c.home);
        EXPECT_EQ(store.GetInt("penalty-away-" + id, -1), c.away);
        winners[i] = game->GetWinnerTeamID(50);
        EXPECT_NE(winners[i], GameController::kNoTeam);
        EXPECT_EQ(game->GetLoserTeamID(50) == winners[i], false);
    }
    // The same fixture, level on goals both times: the shoot-out alone changed who went through.
    EXPECT_NE(winners[0], winners[1]);
}

}  // namespace
