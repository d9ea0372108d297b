#pragma once
// An animation controller as data: the states of layer 0 and the transitions between them.
// One JSON file per character kind (assets/animation/*.json):
//
//   { "name": "outfield", "default": "Idle",
//     "states": [ { "name": "Idle",  "clip": "Idle",  "length": 1.2, "loop": true },
//                 { "name": "Chute", "clip": "Chute", "length": 0.5, "exit": "Idle",
//                   "exitFade": 0.1, "speed": 1.0 } ],
//     "transitions": [ { "trigger": "shoot", "to": "Chute", "fade": 0.05 },
//                      { "trigger": "idle", "to": "Idle", "fade": 0.2, "except": ["Chute"] },
//                      { "trigger": "x", "to": "Idle", "from": ["Chute"] } ] }
//
// A transition applies from any state, or only from the states listed in "from", or from any
// state but those in "except". "exit" names the state a non-looping state goes to when its
// length has played ("exitFade" its cross-fade); without one the last pose is held. Lengths are
// seconds at speed 1; the state machine keeps time by them, so it needs no clip data.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AnimatorState {
    std::string name;
    std::string clip;     // clip name reported while the state plays
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    float speed = 1.0f;
    int exit = -1;  // state index entered when a non-looping state ends; -1 holds
    float exitFade = 0.0f;
};

struct AnimatorTransition {
    std::string trigger;
    int to = 0;
    float fade = 0.0f;      // cross-fade seconds
    std::vector<int> from;  // empty: any state (but those in except)
    std::vector<int> except;
    bool AppliesFrom(int state) const;
};

class AnimatorController {
  public:
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // checked in this order

    int FindState(const std::string& stateName) const;
    bool HasTrigger(const std::string& trigger) const;
    // Every trigger some transition uses, in first-use order.
    std::vector<std::string> Triggers() const;

    struct LoadResult {
        std::shared_ptr<const AnimatorController> controller;  // null on error
        std::string error;                                     // names the file and the problem
    };
    static LoadResult LoadFile(const std::string& path);
    // source names the text in errors (a file name).
    static LoadResult Parse(const std::string& text, const std::string& source);
};

}  // namespace platform
