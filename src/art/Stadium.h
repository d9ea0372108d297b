#pragma once
// The match venue: the pitch with its markings, the two goals with posts, crossbar and net, the
// corner flags, advertising boards, four stands full of spectators under roofs, and floodlight
// pylons. Visual only: the pitch's trigger volumes and the goal frame's colliders are added by
// the scene layout at the same dimensions (PitchMarkings).

#include "art/Colour.h"
#include "art/PitchMarkings.h"
#include "platform/core/Scene.h"

namespace art {

struct StadiumOptions {
    PitchMarkings markings;
    Colour homeColour = Colour::Rgb(200, 30, 40);  // worn by part of the crowd
    Colour awayColour = Colour::Rgb(30, 70, 200);
};

struct StadiumObjects {
    platform::SceneObject* root = nullptr;
    platform::SceneObject* pitch = nullptr;
    platform::SceneObject* homeGoal = nullptr;  // the goal at -x, defended by the home squad
    platform::SceneObject* awayGoal = nullptr;
};

class Stadium {
  public:
    // Builds the venue under parent (a new root object when parent is null).
    static StadiumObjects Build(platform::Scene& scene, platform::SceneObject* parent,
                                const StadiumOptions& options = {});
};

}  // namespace art
