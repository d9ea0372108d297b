#include "scenes/Formation.h"

namespace football {
namespace {

using platform::Vec3;

constexpr Vec3 At(float x, float z) {
    return {x, 1.0f, z};
}

// Kick-off places stay in the own half and outside the centre circle, so either side can kick
// off; the taker is moved onto the centre spot by the kick-off reset.
//
// The goalkeeper defends from 5 units off his line (11 when his side has the ball). Pulled a
// fifth of the way toward the ball, he meets a shot from the edge of the area about 7 units
// out, where a shot can beat him over his head as well as wide of him. From 3 units he stood
// about 6 out, every rising shot still passed within his reach, and he saved seven in ten of
// the computer's shots on target, a third of which go at the goal's centre.
constexpr std::array<SquadPlace, kSquadSize> kHome = {{
    {"Goalkeeper", At(-57, 0), At(-49, 0), At(-55, 0), 0.8f, 1.0f},
    {"Right Back", At(-38, -22), At(-8, -30), At(-46, -20), 0.9f, 1.2f},
    {"Right Centre Back", At(-42, -8), At(-25, -10), At(-50, -7), 0.8f, 1.2f},
    {"Left Centre Back", At(-42, 8), At(-25, 10), At(-50, 7), 0.8f, 1.2f},
    {"Left Back", At(-38, 22), At(-8, 30), At(-46, 20), 0.9f, 1.2f},
    {"Holding Midfielder", At(-28, 0), At(-5, 0), At(-38, 0), 1.0f, 1.1f},
    {"Right Midfielder", At(-22, -13), At(10, -15), At(-32, -12), 1.0f, 1.1f},
    {"Left Midfielder", At(-22, 13), At(10, 15), At(-32, 12), 1.0f, 1.1f},
    {"Right Winger", At(-12, -26), At(32, -28), At(-18, -24), 1.2f, 0.9f},
    {"Left Winger", At(-12, 26), At(32, 28), At(-18, 24), 1.2f, 0.9f},
    {"Centre Forward", At(-11, 2), At(38, 0), At(-10, 0), 1.2f, 0.8f},
}};

Vec3 HalfTurn(const Vec3& v) {
    return {-v.x, v.y, -v.z};
}

std::array<SquadPlace, kSquadSize> Mirror(const std::array<SquadPlace, kSquadSize>& h) {
    std::array<SquadPlace, kSquadSize> a{};
    for (int i = 0; i < kSquadSize; ++i)
        a[i] = {h[i].role,
                HalfTurn(h[i].InitialPosition),
                HalfTurn(h[i].AttackPosition),
                HalfTurn(h[i].DefensePosition),
                h[i].GoToAttackSpeed,
                h[i].GoToDefenseSpeed};
    return a;
}

}  // namespace

const std::array<SquadPlace, kSquadSize>& Formation::Home() {
    return kHome;
}
const std::array<SquadPlace, kSquadSize>& Formation::Away() {
    static const std::array<SquadPlace, kSquadSize> away = Mirror(kHome);
    return away;
}

}  // namespace football
