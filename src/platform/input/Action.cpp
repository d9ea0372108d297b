/*
 * Gives each action a fixed lowercase name through a switch over the enum, with a fallback text
 * for values that are not real actions.
 */
#include "platform/input/Action.h"

namespace platform {

std::string_view ActionName(Action a) {
    switch (a) {
        case Action::Pass:
            return "pass";
        case Action::Shoot:
            return "shoot";
        case Action::Sprint:
            return "sprint";
        case Action::Tackle:
            return "tackle";
        case Action::ChangePlayer:
            return "change footballer";
        case Action::Pause:
            return "pause";
        case Action::PenaltyLeft:
            return "penalty left";
        case Action::PenaltyCentre:
            return "penalty centre";
        case Action::PenaltyRight:
            return "penalty right";
        case Action::Pressure:
            return "pressure";
        // Count is listed so the switch needs no default, which lets a compiler warn when a newly
        // added action has no name.
        case Action::Count:
            break;
    }
    return "unknown";
}

}  // namespace platform
