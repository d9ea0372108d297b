/*
 * Plays the game through its input system, pressing buttons and dragging fingers from the title
 * through the menus and matches until the run is finished or a limit is passed. Step does one job
 * per call: let go of the last click, work the title or a menu, or play. Presses last beyond the
 * call that makes them, so mouse_, tap_, stick_ and sprint_ remember what is down. A KICK OFF
 * press sets kickOffPressed_, FinishClick starts the wait, Observe sees the match begin and end,
 * and FinishMatch stores its record and returns to the menus.
 */
#include "app/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/PilotMatchPlay.h"
#include "app/PilotScreens.h"
#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/UISystem.h"
#include "players/PlayerController.h"
#include "scenes/TitleScene.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

using namespace pilot_screens;

namespace {

// Names the scenes give the controls the pilot presses.
const char* const kTitleCanvas = "TitleCanvas";
const char* const kTitlePlayButton = "PlayButton";
// The same name as the title's button. The two do not clash, because each is looked up below its
// own canvas or panel.
const char* const kMainMenuPlayButton = "PlayButton";
const char* const kFriendlyModeButton = "QuickMatchButton";
const char* const kHomeKitButton = "HomeKitButton";
const char* const kAwayKitButton = "AwayKitButton";
const char* const kKickOffButton = "PlayFriendlyButton";
const char* const kShootButton = "ShootButton";
const char* const kPassButton = "PassButton";
const char* const kSprintButton = "SprintButton";
const char* const kResumeButton = "ResumeButton";

// The pilot's fingers.
constexpr std::int64_t kStickFinger = 1;
// The numbers differ so that steering, tapping and sprinting can go on at the same time.
constexpr std::int64_t kTapFinger = 2;
constexpr std::int64_t kSprintFinger = 3;

// Frames between two menu clicks.
constexpr int kMenuPauseFrames = 12;
// Frames the game may take to accept KICK OFF before the pilot tries the screen again.
constexpr int kKickOffAcceptFrames = 120;
// Logo grids of the friendly screen (32 buttons each): 0 the home side, 1 the away side.
constexpr int kGridSize = 32;
constexpr int kHomeGrid = 0;
constexpr int kAwayGrid = 1;

// Game seconds between two taps, and between two changes of footballer.
constexpr double kTapInterval = 0.6;
constexpr double kChangeInterval = 1.0;
constexpr float kStickReach = 200.0f;      // window units of drag: full deflection at any size
constexpr float kSteerDeadLength = 0.05f;  // no direction to speak of: let the stick go

Vec2 Centre(const platform::UIRect& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// The button of team i in a logo grid: the parent of the grid's logo image.
SceneObject* TeamButton(const GameController& game, int grid, int team) {
    // The grids lie one after the other in a single list, so team 5 of the away grid is entry 32 +
    // 5 = 37. An entry outside the list gives null, which Click treats as nothing to press yet.
    const int entry = kGridSize * grid + team;
    if (entry < 0 || entry >= static_cast<int>(game.ButtonLogoTeams.size())) return nullptr;
    const platform::Image* logo = game.ButtonLogoTeams[static_cast<std::size_t>(entry)];
    return logo ? logo->object()->parent() : nullptr;
}

}  // namespace

// A count of zero or less is raised to one match.
AutoplayPilot::AutoplayPilot(int matchesToPlay, Limits limits)
    : matchesToPlay_(std::max(1, matchesToPlay)), limits_(limits) {}

void AutoplayPilot::PlayTournament(bool cup, int stopAfter) {
    tournament_.emplace(cup, stopAfter);
}

void AutoplayPilot::Step(platform::Engine& engine) {
    // The report is collected once, ahead of the test below that can end the run.
    if (tournament_ && tournament_->done() && !tournamentReport_ && GameController::instance)
        tournamentReport_ = AutoplayTournament::Collect(*GameController::instance);
    if (!failure_.empty() || finished()) {
        LiftFingers(engine);
        engine.Quit();
        return;
    }
    platform::Scene* scene = engine.scene();
    // While a scene is still to be loaded, the present one is about to go, so nothing in it is
    // pressed.
    if (!scene || engine.pendingScene()) return;
    // Letting go of a click takes up the whole step, so a press and its release never fall in the
    // same one.
    if (FinishClick(engine)) return;
    if (scene->index() == kTitleSceneIndex) {
        TitleStep(engine);
        return;
    }
    GameController* game = GameController::instance;
    GUIManager* gui = GUIManager::instance;
    if (!game || !gui) return;
    MatchController* mc = MatchController::instance;
    Observe(engine, *game, mc);
    // Observe may just have stored the last match or given up, so the end of the run is tested
    // again before any more input.
    if (!failure_.empty() || finished()) {
        LiftFingers(engine);
        engine.Quit();
        return;
    }
    // A match that paused itself (the window lost the focus) is resumed as a person would.
    if (PanelShown(*gui, uiid::kPause)) {
        LiftFingers(engine);
        if (menuPause_ > 0)
            --menuPause_;
        else
            Click(ChildOf(PanelObject(*gui, uiid::kPause), kResumeButton));
        return;
    }
    // Both are needed: the match must be running and its controls must be on screen. Otherwise the
    // fingers are lifted and the step goes to the menus, which also cover half-time and the
    // shoot-out.
    if (phase_ == Phase::Match && mc && mc->PlayingMatch &&
        PanelShown(*gui, uiid::kMatchControls)) {
        PlayStep(engine, *game, *gui, *mc);
        return;
    }
    LiftFingers(engine);
    MenuStep(engine, *game, *gui);
}

// --- Menus ---

bool AutoplayPilot::FinishClick(platform::Engine& engine) {
    if (!mouse_.down) return false;
    engine.input().PointerReleased(mouse_.at);
    mouse_.down = false;
    // Gives the screen time to react before the next click is considered.
    menuPause_ = kMenuPauseFrames;
    if (kickOffPressed_) {
        // The match counts from the click that starts it.
        kickOffPressed_ = false;
        awaitingKickOff_ = kKickOffAcceptFrames;
        // Counting starts at the release, so the match's frames and seconds include the wait until
        // the game accepts the kick-off.
        startFrame_ = engine.time().frameCount;
        startTime_ = engine.time().time;
        view_.Reset();
    }
    return true;
}

// Tries to press the middle of a button. False often just means not yet, so callers try again on
// later frames; true comes only in the frame the press goes down, and FinishClick releases it.
bool AutoplayPilot::Click(SceneObject* button) {
    platform::UISystem* ui = platform::UISystem::Current();
    if (!ui || !button || !button->activeInHierarchy()) return false;
    if (const auto* b = button->GetComponent<platform::Button>(); b && !b->interactable)
        return false;
    const std::optional<platform::UIRect> rect = ui->ScreenRectOf(*button);
    if (!rect || rect->w <= 0.0f || rect->h <= 0.0f) return false;
    // Wait until it stands still: menus fly in and panels scale up as they open.
    const Vec2 corner{rect->x, rect->y};
    // The first call for a button only notes its corner. A press therefore takes at least two
    // calls in a row for the same button with the corner unmoved.
    if (lastTarget_ != button || !lastRectCorner_ || *lastRectCorner_ != corner) {
        lastTarget_ = button;
        lastRectCorner_ = corner;
        return false;
    }
    const Vec2 at = Centre(*rect);
    // Something else may lie over the button. The press waits until it would really land on it.
    if (ui->HitTest(at) != button) return false;
    platform::Engine::Current().input().PointerPressed(at);
    mouse_ = {true, at};
    // Forgetting the target makes the next click, even on the same button, wait for it to stand
    // still again.
    lastTarget_ = nullptr;
    lastRectCorner_.reset();
    return true;
}

void AutoplayPilot::TitleStep(platform::Engine& engine) {
    if (menuPause_ > 0) {
        --menuPause_;
        return;
    }
    SceneObject* canvas = engine.scene()->Find(kTitleCanvas);
    if (Click(ChildOf(canvas, kTitlePlayButton))) idleFrames_ = 0;
    // The pause after a click returns earlier, so only frames in which a press was possible count
    // towards the limit.
    if (++idleFrames_ > limits_.maxIdleFrames)
        GiveUp(engine, "the title's PLAY button never took a press");
}

void AutoplayPilot::MenuStep(platform::Engine& engine, GameController& game, GUIManager& gui) {
    if (menuPause_ > 0) {
        --menuPause_;
        return;
    }
    bool pressed = false;
    // This branch returns before the idle count below, so a match that gets stuck is ended by the
    // time limit in Observe.
    if (phase_ == Phase::Match) {
        // Between the halves, and in a shoot-out; the match's own routines do the rest.
        if (PanelShown(gui, uiid::kPenaltyButtons)) {
            std::vector<SceneObject*> spots;
            for (platform::Button* b : PanelObject(gui, uiid::kPenaltyButtons)
                                           ->GetComponentsInChildren<platform::Button>())
                if (b->interactable) spots.push_back(b->object());
            if (!spots.empty()) {
                // The spot is drawn once and kept, because Click needs several calls on the same
                // button before it presses. A new one is drawn when none is held or the held one
                // is no longer offered.
                if (!penaltySpot_ ||
                    std::find(spots.begin(), spots.end(), penaltySpot_) == spots.end())
                    penaltySpot_ = spots[static_cast<std::size_t>(
                        platform::Rng().Range(0, static_cast<int>(spots.size())))];
                if (Click(penaltySpot_)) penaltySpot_ = nullptr;
            }
        } else if (SceneObject* second = gui.Object(uiid::kObjectSecondHalfButton);
                   second && second->activeInHierarchy()) {
            Click(second);
        }
        return;
    }
    // KICK OFF has been clicked and the game has not answered yet. Observe counts this down and
    // clears it when the match begins.
    if (awaitingKickOff_ > 0) return;
    if (tournament_) {
        bool startsMatch = false;
        SceneObject* next = tournament_->Next(game, gui, startsMatch);
        pressed = next && Click(next);
        // The tournament is told only when the press went down; until then it is asked for its
        // next button again.
        if (pressed) tournament_->Pressed(next);
        if (pressed && startsMatch) kickOffPressed_ = true;
        // A finished tournament has nothing left to press, and that must not count as idling.
        if (tournament_->done()) return;
    } else if (PanelShown(gui, uiid::kFriendly)) {
        FriendlyStep(game, gui);
        // FriendlyStep returns nothing. The mouse was up when this step began, so if it is down
        // now the press was made there.
        pressed = mouse_.down;
    } else if (PanelShown(gui, uiid::kModeMenu)) {
        pressed = Click(ChildOf(PanelObject(gui, uiid::kModeMenu), kFriendlyModeButton));
    } else if (PanelShown(gui, uiid::kMainMenu)) {
        pressed = Click(ChildOf(PanelObject(gui, uiid::kMainMenu), kMainMenuPlayButton));
    }
    if (pressed) {
        idleFrames_ = 0;
    } else if (++idleFrames_ > limits_.maxIdleFrames) {
        // The open panels are listed so that the message shows which screen the pilot was stuck
        // on.
        std::string why = "the menus offered nothing to press (open panels:";
        for (int id : gui.activePanels) {
            why += ' ';
            why += std::to_string(id);
        }
        why += ')';
        GiveUp(engine, why);
    }
}

// Draws up a list of clicks when there is none, then works through it from the front, at most one
// press per call. The list is empty again after KICK OFF, so if no match starts, the next call
// draws new teams.
void AutoplayPilot::FriendlyStep(GameController& game, GUIManager& gui) {
    if (friendlyClicks_.empty()) {
        // Two different teams of those the grids show, drawn from the game's own generator.
        const int shown = std::min(kGridSize, static_cast<int>(game.TeamDataObjects.size()));
        // With fewer than two teams there is no match to choose. Nothing is pressed, and the idle
        // limit ends the run.
        if (shown < 2) return;
        const int home = platform::Rng().Range(0, shown);
        // Drawing from one team fewer and stepping over the home team gives each other team the
        // same chance. With home 5, a draw of 4 stays 4 and a draw of 5 becomes 6.
        int away = platform::Rng().Range(0, shown - 1);
        if (away >= home) ++away;
        friendlyClicks_.push_back({FriendlyClick::HomeTeam, home});
        friendlyClicks_.push_back({FriendlyClick::AwayTeam, away});
        // Each kit button is pressed in about one plan out of four.
        if (platform::Rng().Range(0, 4) == 0) friendlyClicks_.push_back({FriendlyClick::HomeKit});
        if (platform::Rng().Range(0, 4) == 0) friendlyClicks_.push_back({FriendlyClick::AwayKit});
        friendlyClicks_.push_back({FriendlyClick::KickOff});
    }
    // The plan names controls, not objects: each is looked up when its turn comes.
    SceneObject* screen = PanelObject(gui, uiid::kFriendly);
    const FriendlyClick next = friendlyClicks_.front();
    SceneObject* button = nullptr;
    switch (next.kind) {
        case FriendlyClick::HomeTeam:
            button = TeamButton(game, kHomeGrid, next.team);
            break;
        case FriendlyClick::AwayTeam:
            button = TeamButton(game, kAwayGrid, next.team);
            break;
        case FriendlyClick::HomeKit:
            button = ChildOf(screen, kHomeKitButton);
            break;
        case FriendlyClick::AwayKit:
            button = ChildOf(screen, kAwayKitButton);
            break;
        case FriendlyClick::KickOff:
            button = ChildOf(screen, kKickOffButton);
            break;
    }
    // The entry stays at the front of the list until its press has gone down.
    if (!Click(button)) return;
    friendlyClicks_.erase(friendlyClicks_.begin());
    if (next.kind == FriendlyClick::KickOff) kickOffPressed_ = true;
}

// --- The match ---

void AutoplayPilot::Observe(platform::Engine& engine, GameController& game, MatchController* mc) {
    if (awaitingKickOff_ > 0) {
        // matchInit is the game's sign that the kick-off was accepted. From here on the pilot is
        // in a match.
        if (game.matchInit) {
            awaitingKickOff_ = 0;
            phase_ = Phase::Match;
            // Kept for two uses: a higher count later means this match has ended, and goals
            // recorded with this number belong to it.
            finishedBefore_ = game.matchesFinished;
            halvesPlayed_.clear();
            shootOut_ = false;
            if (mc) stats_.Begin(*mc);
        } else if (--awaitingKickOff_ == 0) {
            // The countdown is now 0, so MenuStep is free to press again.
            platform::DebugLog("autoplay: KICK OFF did not start a match; trying again");
        }
    }
    if (phase_ != Phase::Match) return;
    view_.Observe(engine);
    if (mc) {
        // A set, so a half seen on many frames is counted once.
        if (mc->PlayingMatch) halvesPlayed_.insert(game.MatchHalf);
        if (mc->IsPenaltyShooting) shootOut_ = true;
        stats_.Observe(game, *mc, engine.time().DeltaTime());
    }
    // Tested before the time limit, so a match that ends on the very frame the limit passes still
    // counts as played.
    if (game.matchesFinished > finishedBefore_) {
        FinishMatch(engine, game);
    } else if (engine.time().time - startTime_ > limits_.maxMatchGameSeconds) {
        char why[128];
        std::snprintf(why, sizeof why, "match %zu did not end within %.0f s of game time (half %d)",
                      matches_.size() + 1, limits_.maxMatchGameSeconds, game.MatchHalf);
        GiveUp(engine, why);
    }
}

// Copies the result out of the game, stores it and puts the pilot back in the menus.
void AutoplayPilot::FinishMatch(platform::Engine& engine, GameController& game) {
    AutoplayMatch m;
    m.homeId = game.CurrentHomeTeamID;
    m.awayId = game.CurrentAwayTeamID;
    if (const TeamDataObject* t = game.Team(m.homeId)) m.home = t->TeamName;
    if (const TeamDataObject* t = game.Team(m.awayId)) m.away = t->TeamName;
    m.homeScore = game.HomeScore;
    m.awayScore = game.AwayScore;
    // The penalty scores stay unset without a shoot-out, so a reader can tell none from 0-0.
    if (shootOut_) m.penalties = std::make_pair(game.HomePenaltyScore, game.AwayPenaltyScore);
    // The match controller records every goal with the number of matches finished before it.
    if (const MatchController* mc = MatchController::instance)
        for (const MatchController::GoalRecord& g : mc->GoalRecords)
            if (g.match == finishedBefore_)
                m.goals.push_back({g.half, g.clock, g.isHomeGoal ? "home" : "away", g.scorer});
    m.halves = static_cast<int>(halvesPlayed_.size());
    m.frames = static_cast<std::int64_t>(engine.time().frameCount - startFrame_);
    m.gameSeconds = engine.time().time - startTime_;
    m.view = view_.Result();
    if (const MatchController* mc = MatchController::instance) m.play = stats_.Finish(*mc);
    matches_.push_back(std::move(m));
    if (tournament_) tournament_->MatchFinished();
    phase_ = Phase::Menus;
    friendlyClicks_.clear();
    idleFrames_ = 0;
}

void AutoplayPilot::PlayStep(platform::Engine& engine, GameController& /*game*/, GUIManager& gui,
                             MatchController& mc) {
    platform::Input& in = engine.input();
    const double now = engine.time().time;
    // A tap is a press and, one frame later, its release.
    if (tap_.down) {
        // Done before the early return below, so a tap does not stay down when open play stops.
        in.FingerUp(kTapFinger, tap_.at);
        tap_.down = false;
    }
    SceneObject* controls = PanelObject(gui, uiid::kMatchControls);
    platform::VirtualJoystick* joystick =
        platform::VirtualJoystick::Find(MatchController::kJoystickName);
    SceneObject* stick = joystick ? joystick->object() : nullptr;
    SceneObject* shoot = ChildOf(controls, kShootButton);
    SceneObject* pass = ChildOf(controls, kPassButton);
    SceneObject* sprint = ChildOf(controls, kSprintButton);

    // Restarts, celebrations and a keeper's ball are the game's to play.
    if (!ReadSituation(mc, situation_)) {
        // Passing no direction lifts the stick finger.
        Steer(engine, stick, std::nullopt);
        HoldSprint(engine, sprint, false);
        return;
    }
    PilotSituation& situation = situation_;
    // The two waiting times are the pilot's own, so they are filled in after the situation has
    // been read from the match and before the choice is made.
    situation.canTap = now >= nextTapTime_;
    situation.canChange = now >= nextChangeTime_;
    const PilotChoice choice = ChooseMatchInput(situation);
    Steer(engine, stick, choice.stick);
    HoldSprint(engine, sprint, choice.sprint);
    if (choice.tap == PilotTap::Shoot) {
        Tap(engine, shoot);
    } else if (choice.tap == PilotTap::Pass) {
        Tap(engine, pass);
        // While defending, the pass button serves to change footballer. That has its own wait of
        // 1.0 s, longer than the 0.6 s between taps.
        if (situation.play == PilotSituation::Play::Defending)
            nextChangeTime_ = now + kChangeInterval;
    }
}

void AutoplayPilot::Steer(platform::Engine& engine, SceneObject* stick,
                          std::optional<Vec2> direction) {
    platform::Input& in = engine.input();
    // No stick, no direction or one too short to mean anything all lift the finger. This also
    // keeps a zero length away from the normalize below.
    if (!stick || !direction || glm::length(*direction) < kSteerDeadLength) {
        if (stick_.down) in.FingerUp(kStickFinger, stick_.at);
        stick_.down = false;
        return;
    }
    if (!stick_.down) {
        // Put the finger down in the stick's area; the stick jumps under it.
        platform::UISystem* ui = platform::UISystem::Current();
        const std::optional<platform::UIRect> rect = ui ? ui->ScreenRectOf(*stick) : std::nullopt;
        if (!rect) return;
        stickCentre_ = Centre(*rect);
        // The finger goes down only where the stick would receive it; otherwise the next call
        // tries again.
        if (ui->HitTest(stickCentre_) != stick) return;
        in.FingerDown(kStickFinger, stickCentre_);
        stick_ = {true, stickCentre_};
        // The drag starts with the next call, once the finger is down.
        return;
    }
    // Pitch x is the stick's right, pitch z its up; the window's y runs down.
    const Vec2 d = glm::normalize(*direction);
    // The reach is fixed, so only the direction matters: (3, 4) becomes (0.6, 0.8) and puts the
    // finger 120 right of the centre and 160 above it.
    stick_.at = stickCentre_ + Vec2(d.x, -d.y) * kStickReach;
    in.FingerMoved(kStickFinger, stick_.at);
}

// Puts the tap finger down if the last tap has ended and the button would receive it. PlayStep
// lifts it on its next call, or LiftFingers does when play is left.
void AutoplayPilot::Tap(platform::Engine& engine, SceneObject* button) {
    platform::UISystem* ui = platform::UISystem::Current();
    if (!ui || !button || tap_.down) return;
    const std::optional<platform::UIRect> rect = ui->ScreenRectOf(*button);
    if (!rect) return;
    const Vec2 at = Centre(*rect);
    if (ui->HitTest(at) != button) return;
    engine.input().FingerDown(kTapFinger, at);
    tap_ = {true, at};
    nextTapTime_ = engine.time().time + kTapInterval;
}

// Takes the wanted state each time and acts only on a change, so a finger already down stays where
// it is.
void AutoplayPilot::HoldSprint(platform::Engine& engine, SceneObject* button, bool hold) {
    platform::Input& in = engine.input();
    if (!hold) {
        if (sprint_.down) in.FingerUp(kSprintFinger, sprint_.at);
        sprint_.down = false;
        return;
    }
    if (sprint_.down || !button) return;
    platform::UISystem* ui = platform::UISystem::Current();
    const std::optional<platform::UIRect> rect = ui ? ui->ScreenRectOf(*button) : std::nullopt;
    if (!rect) return;
    const Vec2 at = Centre(*rect);
    if (ui->HitTest(at) != button) return;
    in.FingerDown(kSprintFinger, at);
    sprint_ = {true, at};
}

void AutoplayPilot::LiftFingers(platform::Engine& engine) {
    platform::Input& in = engine.input();
    // The pairs hold pointers, so the loop clears the members themselves and not copies of them.
    for (auto [finger, state] : {std::pair{kStickFinger, &stick_}, std::pair{kTapFinger, &tap_},
                                 std::pair{kSprintFinger, &sprint_}}) {
        if (state->down) in.FingerUp(finger, state->at);
        state->down = false;
    }
}

void AutoplayPilot::GiveUp(platform::Engine& engine, const std::string& why) {
    // The first reason is kept; later calls change nothing.
    if (!failure_.empty()) return;
    failure_ = why;
    platform::DebugLog("autoplay: " + why);
    LiftFingers(engine);
    engine.Quit();
}

}  // namespace football
