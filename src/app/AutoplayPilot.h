#pragma once
// The autoplay pilot: plays the user's part of friendlies through the same inputs a person uses.
// It clicks the real on-screen buttons with the mouse where the UI lays them out (found through
// the panel manager's ids and the scene's control names, pressed only when a hit test says the
// press would reach them), and in a match it plays with fingers: one drags the joystick
// "General", one taps pass and shoot, one holds sprint.
//
// From the title: PLAY, the main menu's PLAY, FRIENDLY, two teams drawn from the engine's seeded
// generator (and now and then the other kit), KICK OFF; the intro; both halves with the second
// half's button in between; a shoot-out's spot buttons when one comes; full time. Then the next
// friendly from the friendly screen, until the asked number of matches is finished.
//
// Step() runs once a frame, after the frame's events are in and before the frame itself, so the
// run is reproducible for a seed. A match that never ends, or menus that offer nothing to press
// for a long time, make the pilot give up with a message instead of running forever.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayReport.h"
#include "app/AutoplayTournament.h"
#include "app/AutoplayView.h"
#include "app/PilotMatchPlay.h"
#include "platform/core/Math.h"

namespace platform {
class Engine;
class SceneObject;
class UISystem;
}  // namespace platform

namespace football {

class GameController;
class GUIManager;
class MatchController;
class PlayerController;

struct AutoplayPilotLimits {
    // Game time one match may take before the pilot calls it stuck (a match takes about
    // 190 s from the KICK OFF click).
    double maxMatchGameSeconds = 1200.0;
    // Frames without anything to press outside a match before the pilot calls the menus
    // stuck.
    std::int64_t maxIdleFrames = 36000;
};

class AutoplayPilot {
  public:
    using Limits = AutoplayPilotLimits;

    explicit AutoplayPilot(int matchesToPlay, Limits limits = {});

    // Plays a whole cup or league through its screens instead of friendlies (the tournament
    // stored in the data directory is continued), quitting after `stopAfter` of the user's
    // matches unless it is -1.
    void PlayTournament(bool cup, int stopAfter);

    void Step(platform::Engine& engine);

    // The user's matches finished so far, in order.
    const std::vector<AutoplayMatch>& matches() const { return matches_; }
    bool finished() const {
        return tournament_ ? tournament_->done()
                           : static_cast<int>(matches_.size()) >= matchesToPlay_;
    }
    // The tournament as stored when the run ended; none for friendlies.
    const std::optional<AutoplayTournament>& tournament() const { return tournamentReport_; }
    // The tournament's navigation; none for friendlies.
    const TournamentNavigator* navigator() const { return tournament_ ? &*tournament_ : nullptr; }
    // Why the pilot gave up; empty while it has not.
    const std::string& failure() const { return failure_; }

  private:
    enum class Phase { Menus, Match };

    // The state of one finger or of the mouse button.
    struct Pointer {
        bool down = false;
        platform::Vec2 at{0.0f};
    };

    // --- Menus (mouse) ---
    void TitleStep(platform::Engine& engine);
    void MenuStep(platform::Engine& engine, GameController& game, GUIManager& gui);
    void FriendlyStep(GameController& game, GUIManager& gui);
    // Presses the button's object when it is laid out, has stopped moving and a press at its
    // centre would reach it; the release follows on the next step. True when it pressed.
    bool Click(platform::SceneObject* button);
    bool FinishClick(platform::Engine& engine);

    // --- The match (fingers) ---
    void Observe(platform::Engine& engine, GameController& game, MatchController* mc);
    void PlayStep(platform::Engine& engine, GameController& game, GUIManager& gui,
                  MatchController& mc);
    void Steer(platform::Engine& engine, platform::SceneObject* stick,
               std::optional<platform::Vec2> direction);
    void Tap(platform::Engine& engine, platform::SceneObject* button);
    void HoldSprint(platform::Engine& engine, platform::SceneObject* button, bool hold);
    void LiftFingers(platform::Engine& engine);
    void FinishMatch(platform::Engine& engine, GameController& game);
    void GiveUp(platform::Engine& engine, const std::string& why);

    int matchesToPlay_ = 1;
    Limits limits_;
    std::vector<AutoplayMatch> matches_;
    std::string failure_;
    Phase phase_ = Phase::Menus;

    // Mouse clicks.
    Pointer mouse_;
    platform::SceneObject* lastTarget_ = nullptr;
    std::optional<platform::Vec2> lastRectCorner_;
    int menuPause_ = 0;  // frames to wait between clicks, as a person would
    std::int64_t idleFrames_ = 0;
    // The friendly screen's clicks for the next match, done front to back.
    struct FriendlyClick {
        enum Kind { HomeTeam, AwayTeam, HomeKit, AwayKit, KickOff } kind;
        int team = 0;
    };
    std::vector<FriendlyClick> friendlyClicks_;
    bool kickOffPressed_ = false;
    int awaitingKickOff_ = 0;  // frames left for the game to accept KICK OFF
    platform::SceneObject* penaltySpot_ = nullptr;

    // Fingers.
    Pointer stick_, tap_, sprint_;
    platform::Vec2 stickCentre_{0.0f};
    double nextTapTime_ = 0.0;
    double nextChangeTime_ = 0.0;
    PilotSituation situation_;  // this frame's snapshot, its lists kept from frame to frame

    // The match under way.
    ViewMeter view_;
    std::uint64_t startFrame_ = 0;
    double startTime_ = 0.0;
    int finishedBefore_ = 0;
    std::set<int> halvesPlayed_;
    bool shootOut_ = false;
    AutoplayStatsCollector stats_;

    // A whole tournament instead of friendlies.
    std::optional<TournamentNavigator> tournament_;
    std::optional<AutoplayTournament> tournamentReport_;
};

}  // namespace football
