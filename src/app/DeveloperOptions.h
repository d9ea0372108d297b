#pragma once
// The developer options that drive the database check tool (DebugController) of the game scene:
//   --check-teams   scans the team database and prints the scan: exit 0 when it is clean, 1
//                   with the faulty appearance codes otherwise;
//   --ceremony TEAM starts in the game scene and stages the trophy ceremony for team TEAM.

#include <memory>

#include "platform/core/Component.h"

namespace platform {
class Engine;
}

namespace football {

struct TeamDatabase;

// Builds the game scene headless (with a preference store in memory, so nothing of the user's
// is touched), runs CheckDataBase over every player, reserves included, and prints its lines on
// standard output. The exit code: 0 when clean, 1 with faults, as a normal start would refuse.
int RunTeamCheck(std::shared_ptr<const TeamDatabase> database);

// Types the team into the tool's field and presses its ceremony button once the menus are up.
class CeremonyDriver : public platform::ComponentOf<CeremonyDriver> {
  public:
    int team = 0;

    void Start() override;

  private:
    platform::Routine Drive();
};

// Registers the game scene again with the driver added; the run starts in that scene.
void RegisterCeremonyScene(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database,
                           int team);

}  // namespace football
