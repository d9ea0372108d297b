/*
 * Decides which scene layers collide, from one fixed table of layer pairs. Meet looks a pair up in
 * that table, and MaskFor asks Meet about each layer in turn to make a bit mask, so a rule added
 * to the table reaches both. Layers absent from the table meet nothing. The layer names are a
 * separate switch that must be kept in step by hand.
 */
#include "content/LayerCollisionMatrix.h"

#include <algorithm>

#include "content/SceneLayers.h"

namespace football {

const std::vector<std::pair<int, int>>& LayerCollisionMatrix::Pairs() {
    using namespace layers;
    // Write the lower layer number first in each pair: Meet sorts its arguments before searching,
    // so a reversed entry would not be found.
    static const std::vector<std::pair<int, int>> pairs = {
        {kDefault, kBall},  // the ball bounces on the ground and in the nets
        {kHomeBodies, kHomeBodies}, {kHomeBodies, kAwayBodies}, {kAwayBodies, kAwayBodies},
        {kHomeBodies, kBall},       {kAwayBodies, kBall},  // touches and body contact
        {kTouchLine, kBall},        {kHomeGoal, kBall},         {kAwayGoal, kBall},
        {kHomeGoalLine, kBall},     {kAwayGoalLine, kBall},     {kGoalkeeperDive, kBall},
        {kBall, kGoalFrame},
    };
    return pairs;
}

bool LayerCollisionMatrix::Meet(int a, int b) {
    // Sorting makes the order of the arguments irrelevant: Meet(19, 18) and Meet(18, 19) both look
    // for {18, 19}.
    const auto key = std::minmax(a, b);
    const auto& p = Pairs();
    return std::find(p.begin(), p.end(), std::pair<int, int>(key.first, key.second)) != p.end();
}

// Bit n is set when the layer meets layer n. The goal frame is paired with the ball (18) alone, so
// its mask is 1 << 18.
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
        case kUi:
            return "UI";
        case kHomeBodies:
            return "HomeBodies";
        case kAwayBodies:
            return "AwayBodies";
        case kTouchLine:
            return "TouchLine";
        case kHomeGoal:
            return "HomeGoal";
        case kAwayGoal:
            return "AwayGoal";
        case kHomeGoalLine:
            return "HomeGoalLine";
        case kAwayGoalLine:
            return "AwayGoalLine";
        case kHomePassBlock:
            return "HomePassBlock";
        case kAwayPassBlock:
            return "AwayPassBlock";
        case kGoalkeeperDive:
            return "GoalkeeperDive";
        case kBall:
            return "Ball";
        case kGoalFrame:
            return "GoalFrame";
        case kBodyMesh:
            return "BodyMesh";
        case kBootsMesh:
            return "BootsMesh";
        case kModelSkipped:
            return "ModelSkipped";
        case kHairShapes:
            return "HairShapes";
        case kBallHoldPoint:
            return "BallHoldPoint";
        default:
            return "";
    }
}

}  // namespace football
