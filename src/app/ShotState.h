#pragma once
// `--shot-state`: brings the game scene to a fixed state without input, for screenshots and
// the tests that look at them. The states are a contract that scripts rely on: keep the names.
//   friendly  the friendly screen with two teams chosen and the away side in its away kit
//   match     a friendly in progress (the intro runs fast-forward), from the match camera
//   goal      that friendly, and a home goal scored shortly after play starts: its celebration
//   halftime  that goal, then the first half ends: the half-time card
//   shootout  that friendly level at full time: the shoot-out's first choice, waiting
//   shootoutresult  that shoot-out from its last kick: the result card, held on screen
//   kitclash  a friendly of two sides whose home kits look alike: the line-up once the game
//             has dressed them apart
//   prematch  the tournament's pre-match screen for the same two teams
//   title     the title screen once its art has flown in
//   settings  the title screen with its settings panel open
//   menu      the game scene's main menu
//   mode      the mode screen (friendly or tournament) once its buttons have flown in
//   groups    a cup after two group rounds: the group tables (user's team 3)
//   bracket   a finished cup: the bracket with every score
//   champion  a finished cup won by another team: the champion panel
//   league    a league after ten rounds: the table (needs the 20-team database, --teams)
//   fixtures  the fixtures page from its tab, on the round in progress: a cup after two group
//             rounds, or (with the 20-team database) a league after ten
//   results   the same page turned back one round: a cup's round of 16 once played (the
//             quarter-finals in progress), or the league's tenth matchday
// The tournament states play their results into a store in memory, never the user's.
// The same seed gives the same picture.

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Engine;
}

namespace football {

struct TeamDatabase;

enum class ShotState {
    Friendly,
    Match,
    Goal,
    HalfTime,
    ShootOut,
    ShootOutResult,
    KitClash,
    PreMatch,
    Title,
    Settings,
    MainMenu,
    ModeMenu,
    Groups,
    Bracket,
    Champion,
    League,
    Fixtures,
    Results
};

std::optional<ShotState> ParseShotState(const std::string& name);

// Drives the game scene to its state from the first frame on.
class ShotStateDriver : public platform::ComponentOf<ShotStateDriver> {
  public:
    // The friendly's teams: ids into the database, kept inside any database's size.
    static constexpr int kHomeTeam = 0;
    static constexpr int kAwayTeam = 5;
    // The user's team in the tournament states.
    static constexpr int kTournamentTeam = 3;
    // Game-time speed-up of the match intro, so a picture of play needs no long wait.
    static constexpr double kIntroTimeScale = 8.0;
    // ... and at most this much game time a frame.
    static constexpr double kIntroStepSeconds = 0.1;
    // Game time from the start of play to the staged goal.
    static constexpr double kGoalAfterSeconds = 1.0;
    // Two sides of the cup's database whose home kits clash (purple quarters, claret halves).
    static constexpr int kKitClashHome = 9;
    static constexpr int kKitClashAway = 31;

    ShotState state = ShotState::Friendly;

    void Start() override;

  private:
    platform::Routine Drive();
};

// Registers the state's scene again with the driver added; returns the index of the scene the
// run starts in.
int RegisterShotStateScene(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database,
                           ShotState state);

}  // namespace football
