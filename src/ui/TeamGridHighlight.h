#pragma once
// Rings the team a selection grid currently has chosen, so the grid shows the choice as well as
// the name and crest above it.

#include <vector>

#include "platform/core/Component.h"

namespace football {

class TeamGridHighlight : public platform::ComponentOf<TeamGridHighlight> {
  public:
    enum class Choice { FriendlyHome, FriendlyAway, Tournament };
    Choice choice = Choice::FriendlyHome;
    // One ring per button of the grid, by team id.
    std::vector<platform::SceneObject*> rings;

    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
