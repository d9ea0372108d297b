#pragma once
// Registers the game's two scenes with the engine.

#include <memory>

namespace platform {
class Engine;
}

namespace football {

struct TeamDatabase;

// The databases the game scene is built from: the cup's (32 teams) and the league's (20). The
// mode screen's CUP and LEAGUE buttons reload the game scene with the other one when the scene
// runs the other kind of tournament; a missing one leaves its button greyed.
struct GameDatabases {
    std::shared_ptr<const TeamDatabase> cup;
    std::shared_ptr<const TeamDatabase> league;
};

// One database for every load of the game scene (its size sets the mode).
void RegisterScenes(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database);
// Both databases; the game scene starts with the cup's when `startWithCup` (or when there is no
// league), and afterwards with the one the player last chose on the mode screen.
void RegisterScenes(platform::Engine& engine, GameDatabases databases, bool startWithCup = true);

}  // namespace football
