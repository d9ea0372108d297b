/*
 * Decides from one fixed list of layer pairs which physics layers touch, and gives layers their
 * printable names. The mask for a layer comes from testing it against each layer number in turn,
 * and that test searches the list, so editing the pairs is enough to change both answers. The
 * names come from a separate switch that has to be kept up by hand.
 */
#include "scenes/LayerCollisionMatrix.h"

#include <algorithm>

#include "vocabulary/SceneLayers.h"

namespace football {

const std::vector<std::pair<int, int>>& LayerCollisionMatrix::Pairs() {
    using namespace layers;
    // Built once, on the first call. The smaller layer number must stand first in an entry, since
    // Meet searches only for the sorted form and would miss a reversed one.
    static const std::vector<std::pair<int, int>> pairs = {
        {kDefault, kBall},  // the ball bounces on the ground and in the nets
        {kHomeBody, kHomeBody}, {kHomeBody, kAwayBody}, {kAwayBody, kAwayBody},
        {kHomeBody, kBall},     {kAwayBody, kBall},  // touches and body contact
        {kSideLine, kBall},     {kGoalNotHome, kBall},  {kGoalHome, kBall},
        {kGoalLineHome, kBall}, {kGoalLineAway, kBall}, {kGoalkeeperDive, kBall},
        {kBall, kGoalFrame},
    };
    return pairs;
}

bool LayerCollisionMatrix::Meet(int a, int b) {
    const auto key = std::minmax(a, b);
    const auto& p = Pairs();
    return std::find(p.begin(), p.end(), std::pair<int, int>(key.first, key.second)) != p.end();
}

// A layer with no pair, such as kHomePassBlocker, gets 0. kDefault stands in one pair only, so its
// mask is the single bit 1u << kBall. The shift needs kCount to be at most 32.
std::uint32_t LayerCollisionMatrix::MaskFor(int layer) {
    std::uint32_t mask = 0;
    for (int other = 0; other < layers::kCount; ++other)
        if (Meet(layer, other)) mask |= 1u << other;
    return mask;
}

std::string_view LayerCollisionMatrix::LayerName(int layer) {
    using namespace layers;
    switch (layer) {
        case kDefault:
            return "Default";
        case kHomeBody:
            return "HomeBody";
        case kAwayBody:
            return "AwayBody";
        case kSideLine:
            return "SideLine";
        case kGoalNotHome:
            return "GoalNotHome";
        case kGoalHome:
            return "GoalHome";
        case kGoalLineHome:
            return "GoalLineHome";
        case kGoalLineAway:
            return "GoalLineAway";
        case kAwayPassBlocker:
            return "AwayPassBlocker";
        case kHomePassBlocker:
            return "HomePassBlocker";
        case kGoalkeeperDive:
            return "GoalkeeperDive";
        case kBall:
            return "Ball";
        case kGoalFrame:
            return "GoalFrame";
        case kBody:
            return "Body";
        case kBoots:
            return "Boots";
        case layers::kShirtNumber:
            return "ModelSkipped";
        case kHair:
            return "Hair";
        case kBallHolder:
            return "BallHolder";
        // Numbers without a name give an empty view, not an error.
        default:
            return "";
    }
}

}  // namespace football
