/*
 * Builds the body animations in code, as keys that pair a time with bone rotations and a shift of
 * the hips, and looks them up by name. Make fills the list once, when All is first called, and
 * Find searches that list. ClipForTrigger turns a trigger string into a clip name, which can then
 * be passed to Find. In the poses a negative turn about x swings an arm or thigh forward, a
 * positive hips x moves the body to its right, and a negative hips y lowers it.
 */
#include "art/AnimationClips.h"

#include <algorithm>
#include <string>

namespace art {

using platform::Vec3;
using B = Bone;

namespace {
using Rot = std::vector<std::pair<Bone, Vec3>>;

// The rotations are taken by value and moved into the key, so a shared pose such as kStand can be
// passed to many keys and stays unchanged. Leaving out the hips means no shift.
PoseKey K(float t, Rot r, Vec3 hips = Vec3(0.0f)) {
    return PoseKey{t, std::move(r), hips};
}

// The clip keeps its own copy of the name, which is why copies can be renamed later without
// touching the constants.
PoseClip Clip(std::string_view name, float length, bool loops, std::vector<PoseKey> keys) {
    return PoseClip{std::string(name), length, loops, std::move(keys)};
}

// The same clip for the other side of the body: left and right bones swap, turns and rolls
// change sign, and the hips' sideways shift reverses.
Bone Opposite(Bone b) {
    // Bones without a side, such as the spine, head and hips, fall to the default and map to
    // themselves. A new bone with a left and right half needs both cases here, or Mirrored would
    // leave it on its old side.
    switch (b) {
        case B::UpperArmL:
            return B::UpperArmR;
        case B::LowerArmL:
            return B::LowerArmR;
        case B::HandL:
            return B::HandR;
        case B::UpperArmR:
            return B::UpperArmL;
        case B::LowerArmR:
            return B::LowerArmL;
        case B::HandR:
            return B::HandL;
        case B::UpperLegL:
            return B::UpperLegR;
        case B::LowerLegL:
            return B::LowerLegR;
        case B::FootL:
            return B::FootR;
        case B::UpperLegR:
            return B::UpperLegL;
        case B::LowerLegR:
            return B::LowerLegL;
        case B::FootR:
            return B::FootL;
        default:
            return b;
    }
}

// Reflects a clip across the body's middle plane, keeping its times, length and looping. Under
// such a reflection a turn about x is unchanged, while turns about y and z reverse. In the dive,
// UpperArmR {0, 0, 165} becomes UpperArmL {0, 0, -165}, and hips at x 0.55 move to -0.55.
PoseClip Mirrored(const PoseClip& c, std::string_view name) {
    PoseClip m{std::string(name), c.length, c.loops, {}};
    for (const PoseKey& k : c.keys) {
        PoseKey mk{k.time, {}, {-k.hips.x, k.hips.y, k.hips.z}};
        for (const auto& [bone, e] : k.rotations)
            mk.rotations.push_back({Opposite(bone), {e.x, -e.y, -e.z}});
        m.keys.push_back(std::move(mk));
    }
    return m;
}

// Shared poses.
const Rot kStand{{B::UpperArmL, {0, 0, -6}},
                 {B::UpperArmR, {0, 0, 6}},
                 {B::LowerArmL, {-10, 0, 0}},
                 {B::LowerArmR, {-10, 0, 0}}};
// The keeper's starting pose, used as the first key of the ready, dive, jump, flatten and catch
// clips so that they all set off from the same stance. The leg turns of -32, 55 and -20 nearly
// cancel, which keeps the feet close to level.
const Rot kKeeperReady{
    {B::Spine, {22, 0, 0}},       {B::Head, {-18, 0, 0}},      {B::UpperArmL, {-45, 0, -38}},
    {B::UpperArmR, {-45, 0, 38}}, {B::LowerArmL, {-45, 0, 0}}, {B::LowerArmR, {-45, 0, 0}},
    {B::UpperLegL, {-32, 0, -8}}, {B::UpperLegR, {-32, 0, 8}}, {B::LowerLegL, {55, 0, 0}},
    {B::LowerLegR, {55, 0, 0}},   {B::FootL, {-20, 0, 0}},     {B::FootR, {-20, 0, 0}}};
// Goes with kKeeperReady: the bent knees shorten the legs, so the hips must come down by 0.14 for
// the feet to stay near the ground. Other keeper keys add their own shift to it.
const Vec3 kKeeperCrouch{0, -0.14f, 0};
// The order of the entries matters, because the trophy lift in Make replaces the first four by
// index: upper arms at 0 and 1, lower arms at 2 and 3.
const Rot kArmsOverhead{{B::UpperArmL, {-10, 0, -165}},
                        {B::UpperArmR, {-10, 0, 165}},
                        {B::LowerArmL, {-15, 0, 0}},
                        {B::LowerArmR, {-15, 0, 0}},
                        {B::Head, {-20, 0, 0}}};

Rot Stride(float s) {  // s = +1 left leg forward, -1 right leg forward
    // The sign of s picks which side gets each role, so one set of angles serves both halves of
    // the run.
    const Bone fwdLeg = s > 0 ? B::UpperLegL : B::UpperLegR,
               backLeg = s > 0 ? B::UpperLegR : B::UpperLegL;
    const Bone fwdShin = s > 0 ? B::LowerLegL : B::LowerLegR,
               backShin = s > 0 ? B::LowerLegR : B::LowerLegL;
    // Arms swing against the legs: with the left leg forward it is the right arm that leads. The
    // factor s on the z turn keeps the arms away from the body on either side, since s * 6 gives
    // the right arm +6 when s is 1 and the left arm -6 when s is -1, the same signs as in kStand.
    const Bone fwdArm = s > 0 ? B::UpperArmR : B::UpperArmL,
               backArm = s > 0 ? B::UpperArmL : B::UpperArmR;
    return {{B::Spine, {12, 0, 0}},     {fwdLeg, {-42, 0, 0}},       {backLeg, {30, 0, 0}},
            {fwdShin, {18, 0, 0}},      {backShin, {75, 0, 0}},      {fwdArm, {-38, 0, s * 6}},
            {backArm, {35, 0, -s * 6}}, {B::LowerArmL, {-75, 0, 0}}, {B::LowerArmR, {-75, 0, 0}}};
}

Rot Passing(float s) {
    // The moment between two strides, when the rear leg comes through. After Stride(1) the right
    // leg is behind, so Passing(1) swings the right leg with its knee bent by 95 while the left
    // one carries the weight.
    const Bone swing = s > 0 ? B::UpperLegR : B::UpperLegL,
               swingShin = s > 0 ? B::LowerLegR : B::LowerLegL;
    const Bone plant = s > 0 ? B::UpperLegL : B::UpperLegR;
    return {{B::Spine, {10, 0, 0}},      {swing, {-12, 0, 0}},       {swingShin, {95, 0, 0}},
            {plant, {8, 0, 0}},          {B::UpperArmL, {0, 0, -6}}, {B::UpperArmR, {0, 0, 6}},
            {B::LowerArmL, {-75, 0, 0}}, {B::LowerArmR, {-75, 0, 0}}};
}

// Builds the whole list in order. In every clip the keys start at 0 and rise in time. A one-shot
// clip has its last key exactly at its length, whereas a looping clip ends its keys earlier and
// leaves the remaining time for the way back to the first key. Clips are found by name, apart from
// the first two, which are also read by position.
std::vector<PoseClip> Make() {
    std::vector<PoseClip> c;
    // Idle has to stay first and run second, because the referee clips near the end are copied
    // from those positions. The movement is a slow breath: the spine goes from 2 to 5 and the hips
    // sink by 0.01.
    c.push_back(Clip(clip::kIdle, 2.0f, true,
                     {K(0.0f, {{B::Spine, {2, 0, 0}},
                               {B::UpperArmL, {0, 0, -7}},
                               {B::UpperArmR, {0, 0, 7}},
                               {B::LowerArmL, {-12, 0, 0}},
                               {B::LowerArmR, {-12, 0, 0}}}),
                      K(1.0f,
                        {{B::Spine, {5, 0, 0}},
                         {B::Head, {3, 4, 0}},
                         {B::UpperArmL, {0, 0, -9}},
                         {B::UpperArmR, {0, 0, 9}},
                         {B::LowerArmL, {-16, 0, 0}},
                         {B::LowerArmR, {-16, 0, 0}}},
                        {0, -0.01f, 0})}));
    // One full cycle is two steps, with four keys 0.15 apart. The hips are lowest in the wide
    // strides and highest as the legs pass, a swing of 0.07 that gives the run its bounce. There
    // is no key at 0.6, since it would only repeat the first.
    c.push_back(Clip(clip::kRun, 0.6f, true,
                     {K(0.0f, Stride(1), {0, -0.04f, 0}), K(0.15f, Passing(1), {0, 0.03f, 0}),
                      K(0.3f, Stride(-1), {0, -0.04f, 0}), K(0.45f, Passing(-1), {0, 0.03f, 0})}));
    // A right-footed kick. The thigh goes from 50 behind to 75 in front by 0.18 while the knee
    // opens from 95 to 8, which gives the strike its snap, and the rest of the clip is the
    // follow-through. The left arm stretches out further than the right to balance the kicking
    // leg.
    c.push_back(Clip(clip::kShot, 0.5f, false,
                     {K(0.0f, {{B::Spine, {-4, 0, 0}},
                               {B::UpperLegR, {50, 0, 0}},
                               {B::LowerLegR, {95, 0, 0}},
                               {B::UpperLegL, {-10, 0, 0}},
                               {B::LowerLegL, {15, 0, 0}},
                               {B::UpperArmL, {-20, 0, -55}},
                               {B::UpperArmR, {10, 0, 35}}}),
                      K(0.18f,
                        {{B::Spine, {-12, -15, 0}},
                         {B::UpperLegR, {-75, 0, 0}},
                         {B::LowerLegR, {8, 0, 0}},
                         {B::FootR, {35, 0, 0}},
                         {B::UpperLegL, {5, 0, 0}},
                         {B::LowerLegL, {20, 0, 0}},
                         {B::UpperArmL, {-30, 0, -75}},
                         {B::UpperArmR, {20, 0, 45}}},
                        {0, 0.03f, 0}),
                      K(0.5f, {{B::Spine, {-6, -8, 0}},
                               {B::UpperLegR, {-40, 0, 0}},
                               {B::LowerLegR, {30, 0, 0}},
                               {B::UpperArmL, {-10, 0, -40}},
                               {B::UpperArmR, {5, 0, 25}}})}));
    // Shorter and lower than the shot. The turns about y, 25 to 28 on the thigh and 30 on the
    // foot, set the leg sideways for a side-footed touch. It closes on kStand, so the player ends
    // upright.
    c.push_back(Clip(clip::kPass, 0.45f, false,
                     {K(0.0f, {{B::UpperLegR, {30, 25, 0}},
                               {B::LowerLegR, {55, 0, 0}},
                               {B::UpperArmL, {0, 0, -25}},
                               {B::UpperArmR, {0, 0, 20}}}),
                      K(0.15f, {{B::Spine, {5, -10, 0}},
                                {B::UpperLegR, {-38, 28, 0}},
                                {B::LowerLegR, {12, 0, 0}},
                                {B::FootR, {0, 30, 0}},
                                {B::UpperArmL, {-10, 0, -35}},
                                {B::UpperArmR, {5, 0, 25}}}),
                      K(0.45f, kStand)}));
    // Starts from the run's left-leg stride, so a running player can drop into it with the same
    // leg leading. The hips fall by 0.74 within 0.18 and then slide forward from 0.3 to 0.5. The
    // clip ends on the ground and holds no getting up.
    c.push_back(Clip(clip::kSlideTackle, 0.9f, false,
                     {K(0.0f, Stride(1)),
                      // Leaning back on the hip, the leading leg along the grass, the other
                      // tucked under.
                      K(0.18f,
                        {{B::Hips, {-55, 0, 0}},
                         {B::Spine, {15, 0, 0}},
                         {B::UpperLegL, {-32, 0, 0}},
                         {B::LowerLegL, {5, 0, 0}},
                         {B::UpperLegR, {15, 0, 0}},
                         {B::LowerLegR, {105, 0, 0}},
                         {B::UpperArmL, {20, 0, -70}},
                         {B::UpperArmR, {-20, 0, 40}}},
                        {0, -0.74f, 0.3f}),
                      K(0.75f,
                        {{B::Hips, {-60, 0, 0}},
                         {B::Spine, {18, 0, 0}},
                         {B::UpperLegL, {-30, 0, 0}},
                         {B::UpperLegR, {15, 0, 0}},
                         {B::LowerLegR, {105, 0, 0}},
                         {B::UpperArmL, {25, 0, -75}},
                         {B::UpperArmR, {-20, 0, 45}}},
                        {0, -0.76f, 0.5f}),
                      K(0.9f,
                        {{B::Hips, {-50, 0, 0}},
                         {B::Spine, {20, 0, 0}},
                         {B::UpperLegL, {-35, 0, 0}},
                         {B::UpperLegR, {10, 0, 0}},
                         {B::LowerLegR, {100, 0, 0}}},
                        {0, -0.72f, 0.5f})}));
    // A forward fall: the hips pitch through 25 to 86, almost flat, while they drop by 0.82 to
    // bring the body down to the grass. The arms reach ahead to meet it. Most of the motion is
    // over by 0.6, and the last key only settles the pose.
    c.push_back(Clip(clip::kFall, 1.0f, false,
                     {K(0.0f, kStand),
                      K(0.25f,
                        {{B::Hips, {25, 0, 8}},
                         {B::UpperArmL, {-60, 0, -30}},
                         {B::UpperArmR, {-60, 0, 30}},
                         {B::UpperLegR, {40, 0, 0}},
                         {B::LowerLegR, {60, 0, 0}}},
                        {0, -0.15f, 0.2f}),
                      K(0.6f,
                        {{B::Hips, {86, 0, 5}},
                         {B::Head, {-30, 20, 0}},
                         {B::UpperArmL, {-150, 0, -20}},
                         {B::UpperArmR, {-140, 0, 25}},
                         {B::LowerArmL, {-30, 0, 0}},
                         {B::LowerArmR, {-40, 0, 0}},
                         {B::UpperLegL, {-10, 0, 0}},
                         {B::LowerLegR, {40, 0, 0}}},
                        {0, -0.82f, 0.6f}),
                      K(1.0f,
                        {{B::Hips, {88, 0, 5}},
                         {B::Head, {-35, 25, 0}},
                         {B::UpperArmL, {-150, 0, -25}},
                         {B::UpperArmR, {-135, 0, 25}},
                         {B::LowerArmR, {-45, 0, 0}},
                         {B::LowerLegR, {45, 0, 0}}},
                        {0, -0.84f, 0.6f})}));
    // The large z turns lift the elbows, and those on the lower arms fold the hands back in
    // towards the head.
    const Rot handsOnHead{{B::Spine, {20, 0, 0}},         {B::Head, {25, 0, 0}},
                          {B::UpperArmL, {35, 0, -140}},  {B::UpperArmR, {35, 0, 140}},
                          {B::LowerArmL, {-20, 0, -105}}, {B::LowerArmR, {-20, 0, 105}}};
    Rot slumped = handsOnHead;
    // Index 1 is the head entry of handsOnHead, so that list must keep its order. Replacing the
    // entry, instead of appending another, keeps one rotation per bone.
    slumped[1] = {B::Head, {34, -10, 0}};
    c.push_back(Clip(clip::kSuffering, 2.4f, true,
                     {K(0.0f, handsOnHead), K(1.2f, slumped, {0, -0.03f, 0})}));
    Rot armsUpLow = kArmsOverhead;
    // kArmsOverhead has no leg entries, so appending the knees here does not name a bone twice.
    armsUpLow.push_back({B::LowerLegL, {30, 0, 0}});
    armsUpLow.push_back({B::LowerLegR, {30, 0, 0}});
    // The jump is made by the hips alone, from 0.05 below standing height to 0.22 above it, while
    // the arms stay up. The rise takes 0.35 and leaves 0.55 of the loop for coming down.
    c.push_back(Clip(clip::kCelebrateArmsUp, 0.9f, true,
                     {K(0.0f, armsUpLow, {0, -0.05f, 0}), K(0.35f, kArmsOverhead, {0, 0.22f, 0})}));
    // Thighs nearly upright and shins folded back by 98 put the weight on the knees, with the hips
    // 0.5 lower to match. Both keys give the legs and hips the same values, so only the trunk,
    // head and arms rock. Forward travel is not part of the clip.
    c.push_back(Clip(clip::kCelebrateKneeSlide, 1.6f, true,
                     {K(0.0f,
                        {{B::Spine, {-28, 0, 0}},
                         {B::Head, {-25, 0, 0}},
                         {B::UpperLegL, {8, 0, 0}},
                         {B::UpperLegR, {8, 0, 0}},
                         {B::LowerLegL, {98, 0, 0}},
                         {B::LowerLegR, {98, 0, 0}},
                         {B::FootL, {40, 0, 0}},
                         {B::FootR, {40, 0, 0}},
                         {B::UpperArmL, {-25, 0, -110}},
                         {B::UpperArmR, {-25, 0, 110}}},
                        {0, -0.5f, 0}),
                      K(0.8f,
                        {{B::Spine, {-32, 0, 0}},
                         {B::Head, {-30, 0, 0}},
                         {B::UpperLegL, {8, 0, 0}},
                         {B::UpperLegR, {8, 0, 0}},
                         {B::LowerLegL, {98, 0, 0}},
                         {B::LowerLegR, {98, 0, 0}},
                         {B::FootL, {40, 0, 0}},
                         {B::FootR, {40, 0, 0}},
                         {B::UpperArmL, {-35, 0, -130}},
                         {B::UpperArmR, {-35, 0, 130}}},
                        {0, -0.5f, 0})}));
    // The right elbow folds from 95 to 140 as the upper arm drops, which pulls the fist in towards
    // the body. The knees and hips dip at the same key to give the pull some weight.
    c.push_back(Clip(clip::kCelebrateFistPump, 0.7f, true,
                     {K(0.0f,
                        {{B::Spine, {-5, -15, 0}},
                         {B::UpperArmR, {-70, 0, 25}},
                         {B::LowerArmR, {-95, 0, 0}},
                         {B::UpperArmL, {10, 0, -20}},
                         {B::LowerArmL, {-40, 0, 0}},
                         {B::LowerLegL, {20, 0, 0}},
                         {B::LowerLegR, {20, 0, 0}},
                         {B::Head, {-15, 0, 0}}},
                        {0, -0.03f, 0}),
                      K(0.3f,
                        {{B::Spine, {8, -20, 0}},
                         {B::UpperArmR, {-20, 0, 35}},
                         {B::LowerArmR, {-140, 0, 0}},
                         {B::UpperArmL, {15, 0, -20}},
                         {B::LowerArmL, {-40, 0, 0}},
                         {B::LowerLegL, {30, 0, 0}},
                         {B::LowerLegR, {30, 0, 0}},
                         {B::Head, {5, 0, 0}}},
                        {0, -0.06f, 0})}));
    // The second key is the first one mirrored by hand: the spine's roll goes from 14 to -14 and
    // the legs trade their angles. A change to one key needs the mirrored change in the other, or
    // the banking becomes lopsided.
    c.push_back(Clip(clip::kCelebrateAeroplane, 1.6f, true,
                     {K(0.0f, {{B::Spine, {12, 0, 14}},
                               {B::UpperArmL, {0, 0, -88}},
                               {B::UpperArmR, {0, 0, 88}},
                               {B::UpperLegL, {-25, 0, 0}},
                               {B::UpperLegR, {15, 0, 0}},
                               {B::LowerLegR, {40, 0, 0}}}),
                      K(0.8f, {{B::Spine, {12, 0, -14}},
                               {B::UpperArmL, {0, 0, -88}},
                               {B::UpperArmR, {0, 0, 88}},
                               {B::UpperLegR, {-25, 0, 0}},
                               {B::UpperLegL, {15, 0, 0}},
                               {B::LowerLegL, {40, 0, 0}}})}));
    // The three line-up clips keep their pose fixed and share the same timing, a hips movement of
    // 0.008 over a loop of 3.0. That is just enough to keep a standing row from looking frozen.
    const Rot lineUp{{B::UpperArmL, {0, 0, -3}},
                     {B::UpperArmR, {0, 0, 3}},
                     {B::LowerArmL, {-5, 0, 0}},
                     {B::LowerArmR, {-5, 0, 0}},
                     {B::Head, {-3, 0, 0}}};
    c.push_back(
        Clip(clip::kLineUp, 3.0f, true, {K(0.0f, lineUp), K(1.5f, lineUp, {0, -0.008f, 0})}));
    // Only the right arm differs much from lineUp. Its upper arm turns inward, -10 where kStand
    // has +6, and the -70 about y lays the forearm across the chest.
    const Rot heart{{B::UpperArmR, {-25, 0, -10}},
                    {B::LowerArmR, {-100, -70, 0}},
                    {B::UpperArmL, {0, 0, -3}},
                    {B::LowerArmL, {-5, 0, 0}},
                    {B::Head, {-5, 0, 0}}};
    c.push_back(Clip(clip::kLineUpHandOnHeart, 3.0f, true,
                     {K(0.0f, heart), K(1.5f, heart, {0, -0.008f, 0})}));
    // The forearms turn by equal and opposite amounts about y, while the upper arms differ by 5 in
    // pitch so that one forearm lies a little above the other.
    const Rot crossed{{B::UpperArmR, {-30, 0, -10}}, {B::LowerArmR, {-95, -75, 0}},
                      {B::UpperArmL, {-35, 0, 10}},  {B::LowerArmL, {-95, 75, 0}},
                      {B::Spine, {-3, 0, 0}},        {B::Head, {-6, 0, 0}}};
    c.push_back(Clip(clip::kLineUpArmsCrossed, 3.0f, true,
                     {K(0.0f, crossed), K(1.5f, crossed, {0, -0.008f, 0})}));
    // The right knee is on the ground with its shin folded back by 95. On the left leg the thigh's
    // -85 and the shin's 88 nearly cancel, which leaves that shin upright and the foot flat.
    const Rot kneelOnRight{
        {B::Hips, {0, -15, 0}},       {B::Spine, {12, 0, 0}},        {B::UpperLegR, {5, 0, 0}},
        {B::LowerLegR, {95, 0, 0}},   {B::FootR, {40, 0, 0}},        {B::UpperLegL, {-85, 0, -5}},
        {B::LowerLegL, {88, 0, 0}},   {B::UpperArmL, {-55, 0, -10}}, {B::LowerArmL, {-30, 0, 0}},
        {B::UpperArmR, {-20, 0, 12}}, {B::LowerArmR, {-60, 0, 0}}};
    // Kept in a variable because the left-hand crouch is made from it further down. With a single
    // key the pose is simply held for the whole loop.
    const PoseClip crouchRight =
        Clip(clip::kCrouchRight, 3.0f, true, {K(0.0f, kneelOnRight, {0, -0.5f, 0})});
    c.push_back(crouchRight);
    // Both legs take the same bend, unlike the kneeling pose, with the knees 12 apart on each
    // side. The hips move back by 0.1 to balance the thighs and arms, which point forward.
    c.push_back(Clip(clip::kCrouchCentre, 3.0f, true,
                     {K(0.0f,
                        {{B::Spine, {28, 0, 0}},
                         {B::Head, {-25, 0, 0}},
                         {B::UpperLegL, {-85, 0, -12}},
                         {B::UpperLegR, {-85, 0, 12}},
                         {B::LowerLegL, {120, 0, 0}},
                         {B::LowerLegR, {120, 0, 0}},
                         {B::FootL, {-30, 0, 0}},
                         {B::FootR, {-30, 0, 0}},
                         {B::UpperArmL, {-55, 0, -12}},
                         {B::UpperArmR, {-55, 0, 12}},
                         {B::LowerArmL, {-20, 0, 0}},
                         {B::LowerArmR, {-20, 0, 0}}},
                        {0, -0.5f, -0.1f})}));
    // Any change to the right-hand crouch carries over to this one.
    c.push_back(Mirrored(crouchRight, clip::kCrouchLeft));
    Rot liftHigh = kArmsOverhead, liftLow = kArmsOverhead;
    // These indices follow the order of kArmsOverhead. The low pose bends the elbows by 55 in
    // place of 15 and lowers the arms from 165 to 150, so moving between the two poses pushes the
    // trophy up.
    liftLow[2] = {B::LowerArmL, {-55, 0, 0}};
    liftLow[3] = {B::LowerArmR, {-55, 0, 0}};
    liftLow[0] = {B::UpperArmL, {-20, 0, -150}};
    liftLow[1] = {B::UpperArmR, {-20, 0, 150}};
    c.push_back(
        Clip(clip::kTrophyLift, 1.2f, true, {K(0.0f, liftLow), K(0.6f, liftHigh, {0, 0.06f, 0})}));
    // Shared by the hold and the throw, so the throw begins in the very pose in which the player
    // was waiting.
    const Rot throwHold{{B::Spine, {-12, 0, 0}},      {B::UpperArmL, {-170, 0, -8}},
                        {B::UpperArmR, {-170, 0, 8}}, {B::LowerArmL, {-65, 0, 0}},
                        {B::LowerArmR, {-65, 0, 0}},  {B::Head, {-8, 0, 0}}};
    c.push_back(Clip(clip::kThrowInHold, 2.0f, true,
                     {K(0.0f, throwHold), K(1.0f, throwHold, {0, -0.01f, 0})}));
    // The power comes from the trunk and elbows together: by 0.2 the spine has gone from -12 to 22
    // and the elbows from -65 to -5. The arms then carry on downwards to the end of the clip.
    c.push_back(Clip(clip::kThrowInThrow, 0.5f, false,
                     {K(0.0f, throwHold),
                      K(0.2f, {{B::Spine, {22, 0, 0}},
                               {B::UpperArmL, {-115, 0, -8}},
                               {B::UpperArmR, {-115, 0, 8}},
                               {B::LowerArmL, {-5, 0, 0}},
                               {B::LowerArmR, {-5, 0, 0}}}),
                      K(0.5f, {{B::Spine, {12, 0, 0}},
                               {B::UpperArmL, {-75, 0, -8}},
                               {B::UpperArmR, {-75, 0, 8}},
                               {B::LowerArmL, {-10, 0, 0}},
                               {B::LowerArmR, {-10, 0, 0}}})}));
    Rot readyLow = kKeeperReady;
    // The two keys share one pose, and the readiness shows only in the hips, which bob between
    // -0.14 and -0.17.
    c.push_back(Clip(clip::kGoalkeeperReady, 1.2f, true,
                     {K(0.0f, kKeeperReady, kKeeperCrouch),
                      K(0.6f, readyLow, kKeeperCrouch + Vec3(0, -0.03f, 0))}));
    // The hips lead the dive: they move right by 0.15, 0.55 and 0.7 as the body rolls from upright
    // to -88. Their height stays near that of the crouch until 0.45, which is the flight, and
    // drops to -0.78 at 0.8, which is the landing. The last key relaxes the arms and legs on the
    // ground.
    const PoseClip diveRight = Clip(clip::kDiveRight, 1.1f, false,
                                    {K(0.0f, kKeeperReady, kKeeperCrouch),
                                     K(0.15f,
                                       {{B::Hips, {0, 0, -25}},
                                        {B::Spine, {10, 0, 0}},
                                        {B::UpperLegR, {-20, 0, 0}},
                                        {B::LowerLegR, {60, 0, 0}},
                                        {B::UpperArmL, {-30, 0, -60}},
                                        {B::UpperArmR, {-30, 0, 80}}},
                                       {0.15f, -0.2f, 0}),
                                     K(0.45f,
                                       {{B::Hips, {0, 0, -78}},
                                        {B::UpperArmR, {0, 0, 165}},
                                        {B::UpperArmL, {0, 0, -160}},
                                        {B::LowerArmL, {-10, 0, 0}},
                                        {B::UpperLegL, {0, 0, -18}},
                                        {B::LowerLegL, {15, 0, 0}},
                                        {B::Head, {0, 0, 10}}},
                                       {0.55f, -0.15f, 0}),
                                     K(0.8f,
                                       {{B::Hips, {0, 0, -88}},
                                        {B::UpperArmR, {0, 0, 170}},
                                        {B::UpperArmL, {0, 0, -165}},
                                        {B::UpperLegL, {0, 0, -12}},
                                        {B::LowerLegL, {20, 0, 0}},
                                        {B::Head, {0, 0, 12}}},
                                       {0.7f, -0.78f, 0}),
                                     K(1.1f,
                                       {{B::Hips, {0, 0, -88}},
                                        {B::UpperArmR, {-20, 0, 150}},
                                        {B::UpperArmL, {-10, 0, -150}},
                                        {B::UpperLegL, {-10, 0, -10}},
                                        {B::LowerLegL, {35, 0, 0}}},
                                       {0.7f, -0.8f, 0})});
    c.push_back(diveRight);
    // Made from the right-hand dive, so both sides keep the same reach and timing.
    c.push_back(Mirrored(diveRight, clip::kDiveLeft));
    // The extra dip to -0.24 at 0.12 winds up the jump, which peaks at 0.55 by 0.4 with the arms
    // stretched. The last key equals the first, so the clip can pass straight back to the ready
    // loop.
    c.push_back(Clip(
        clip::kGoalkeeperJumpUp, 1.0f, false,
        {K(0.0f, kKeeperReady, kKeeperCrouch),
         K(0.12f, kKeeperReady, kKeeperCrouch + Vec3(0, -0.1f, 0)),
         K(0.4f,
           {{B::UpperArmL, {-15, 0, -172}},
            {B::UpperArmR, {-15, 0, 172}},
            {B::Head, {-30, 0, 0}},
            {B::UpperLegL, {-20, 0, 0}},
            {B::LowerLegL, {40, 0, 0}},
            {B::FootL, {30, 0, 0}},
            {B::FootR, {30, 0, 0}}},
           {0, 0.55f, 0}),
         K(0.7f, {{B::UpperArmL, {-20, 0, -165}}, {B::UpperArmR, {-20, 0, 165}}}, {0, 0.2f, 0}),
         K(1.0f, kKeeperReady, kKeeperCrouch)}));
    // A collapse to the keeper's right instead of a leap: the hips move only 0.4 sideways, against
    // 0.7 in the dive, and are already at -0.5 by 0.35. The clip ends lying down.
    c.push_back(Clip(
        clip::kGoalkeeperFlatten, 1.2f, false,
        {K(0.0f, kKeeperReady, kKeeperCrouch),
         K(0.35f,
           {{B::Hips, {0, 0, -70}}, {B::UpperArmR, {-40, 0, 130}}, {B::UpperArmL, {-40, 0, -100}}},
           {0.3f, -0.5f, 0}),
         K(0.7f,
           {{B::Hips, {0, 0, -90}},
            {B::UpperArmR, {-60, 0, 120}},
            {B::UpperArmL, {-70, 0, -60}},
            {B::UpperLegL, {-25, 0, 0}},
            {B::LowerLegL, {50, 0, 0}}},
           {0.4f, -0.82f, 0}),
         K(1.2f,
           {{B::Hips, {0, 0, -90}},
            {B::UpperArmR, {-60, 0, 115}},
            {B::UpperArmL, {-70, 0, -55}},
            {B::UpperLegL, {-30, 0, 0}},
            {B::LowerLegL, {60, 0, 0}}},
           {0.4f, -0.83f, 0})}));
    // Arms wrapped around the ball. The z turns are reversed compared with the other keeper poses,
    // positive on the left and negative on the right, which brings the arms inwards.
    const Rot hug{{B::Spine, {25, 0, 0}},       {B::Head, {5, 0, 0}},
                  {B::UpperArmL, {-62, 0, 18}}, {B::UpperArmR, {-62, 0, -18}},
                  {B::LowerArmL, {-75, 0, 0}},  {B::LowerArmR, {-75, 0, 0}},
                  {B::UpperLegL, {-20, 0, 0}},  {B::UpperLegR, {-20, 0, 0}},
                  {B::LowerLegL, {35, 0, 0}},   {B::LowerLegR, {35, 0, 0}}};
    // The arms reach out almost straight at 0.2, then fold into the hug by 0.5. Repeating the hug
    // at 0.8 holds the pose so that the catch can be seen.
    c.push_back(Clip(clip::kGoalkeeperCatch, 0.8f, false,
                     {K(0.0f, kKeeperReady, kKeeperCrouch),
                      K(0.2f,
                        {{B::Spine, {15, 0, 0}},
                         {B::UpperArmL, {-80, 0, 10}},
                         {B::UpperArmR, {-80, 0, -10}},
                         {B::LowerArmL, {-20, 0, 0}},
                         {B::LowerArmR, {-20, 0, 0}}},
                        {0, -0.08f, 0}),
                      K(0.5f, hug, {0, -0.1f, 0}), K(0.8f, hug, {0, -0.1f, 0})}));
    // Opens with the pose and hips that end the catch, so the two clips can follow each other
    // without a jump. The right arm goes back to 70, comes over the top to -165 at 0.5 and then
    // drops, while the spine twists from 25 to -20 to add to the throw.
    c.push_back(Clip(clip::kGoalkeeperLaunch, 0.9f, false,
                     {K(0.0f, hug, {0, -0.1f, 0}),
                      K(0.3f, {{B::Spine, {-10, 25, 0}},
                               {B::UpperArmR, {70, 0, 20}},
                               {B::LowerArmR, {-30, 0, 0}},
                               {B::UpperArmL, {-70, 0, -10}},
                               {B::UpperLegL, {-30, 0, 0}},
                               {B::LowerLegL, {20, 0, 0}}}),
                      K(0.5f, {{B::Spine, {18, -20, 0}},
                               {B::UpperArmR, {-165, 0, 10}},
                               {B::LowerArmR, {-10, 0, 0}},
                               {B::UpperArmL, {-20, 0, -25}},
                               {B::UpperLegL, {-35, 0, 0}},
                               {B::LowerLegL, {25, 0, 0}},
                               {B::UpperLegR, {20, 0, 0}}}),
                      K(0.9f, {{B::Spine, {12, -10, 0}},
                               {B::UpperArmR, {-70, 0, 10}},
                               {B::UpperArmL, {0, 0, -10}}})}));
    // The referee walks and stands like the footballers; every trophy id lifts the same way.
    PoseClip refIdle = c.front(), refRun = c[1];
    // The copies need names of their own, since a search by name returns the first match and would
    // otherwise find the footballers' clips.
    refIdle.name = std::string(clip::kRefereeIdle);
    refRun.name = std::string(clip::kRefereeRun);
    c.push_back(refIdle);
    c.push_back(refRun);
    // The trophy lift must already be in the list at this point, as the search result is used
    // directly. It is copied because adding clips in the loop can move the vector's storage and
    // would leave a reference or iterator dangling.
    const PoseClip lift = *std::find_if(
        c.begin(), c.end(), [](const PoseClip& p) { return p.name == clip::kTrophyLift; });
    for (int id = 0; id < clip::kTrophyIds; ++id) {
        PoseClip copy = lift;
        // ClipForTrigger builds its names from the same prefix and number, so both places have to
        // change together.
        copy.name = std::string(clip::kTrophyLiftPrefix) + std::to_string(id);
        c.push_back(copy);
    }
    return c;
}
}  // namespace

const std::vector<PoseClip>& AnimationClips::All() {
    // The list is built on the first call and not changed afterwards, which keeps the pointers
    // handed out by Find valid while the program runs.
    static const std::vector<PoseClip> clips = Make();
    return clips;
}

// Compares the names one by one and returns null when none matches, so callers have to check the
// result. The pointer belongs to the shared list and must not be freed.
const PoseClip* AnimationClips::Find(std::string_view name) {
    for (const PoseClip& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

const std::vector<TriggerClip>& AnimationClips::Triggers() {
    // Trigger strings are matched exactly, case included. Numbered trophy triggers are not listed,
    // because ClipForTrigger deals with them before it looks here.
    static const std::vector<TriggerClip> table{
        {"idle", clip::kIdle},
        {"run", clip::kRun},
        {"shoot", clip::kShot},
        {"pass", clip::kPass},
        {"tackle", clip::kSlideTackle},
        {"tackled", clip::kFall},
        {"suffering", clip::kSuffering},
        {"celebrate-2", clip::kCelebrateArmsUp},
        {"celebrate-3", clip::kCelebrateKneeSlide},
        {"celebrate-4", clip::kCelebrateFistPump},
        {"celebrate-5", clip::kCelebrateAeroplane},
        {"perfilado", clip::kLineUp},
        {"perfilado2", clip::kLineUpHandOnHeart},
        {"perfilado3", clip::kLineUpArmsCrossed},
        {"abaixado-direita", clip::kCrouchRight},
        {"abaixado-centro", clip::kCrouchCentre},
        {"abaixado-esquerda", clip::kCrouchLeft},
        {"levantar-taca", clip::kTrophyLift},
        {"lateral-idle", clip::kThrowInHold},
        {"lateral-cobra", clip::kThrowInThrow},
        {"goalkeeper-idle", clip::kGoalkeeperReady},
        {"goalkeeper-jump-right", clip::kDiveRight},
        {"goalkeeper-jump-left", clip::kDiveLeft},
        {"goalkeeper-jump-up", clip::kGoalkeeperJumpUp},
        {"goalkeeper-flatten", clip::kGoalkeeperFlatten},
        {"goalkeeper-defends", clip::kGoalkeeperCatch},
        {"goalkeeper-launch-ball", clip::kGoalkeeperLaunch},
    };
    return table;
}

// Gives the clip name for a trigger, or an empty view when the trigger is unknown. The plain
// "levantar-taca" lacks the final dash of the prefix, so it is found through the table like the
// other triggers.
std::string_view AnimationClips::ClipForTrigger(std::string_view trigger) {
    constexpr std::string_view kTrophyPrefix = "levantar-taca-";
    if (trigger.substr(0, kTrophyPrefix.size()) == kTrophyPrefix) {
        // Each trophy id has its clip; an id without one lifts the trophy all the same.
        static std::vector<std::string> names = [] {
            // The strings are kept in a static list because the function returns a view, and a
            // view of a string made during the call would dangle.
            std::vector<std::string> n;
            for (int id = 0; id < clip::kTrophyIds; ++id)
                n.push_back(std::string(clip::kTrophyLiftPrefix) + std::to_string(id));
            return n;
        }();
        const std::string_view id = trigger.substr(kTrophyPrefix.size());
        // The id is compared as text and not parsed, so "1" can match but "01", an empty id or a
        // word cannot. Those end at the general trophy lift below.
        for (int i = 0; i < clip::kTrophyIds; ++i)
            if (id == std::to_string(i)) return names[static_cast<std::size_t>(i)];
        return clip::kTrophyLift;
    }
    for (const TriggerClip& t : Triggers())
        if (t.trigger == trigger) return t.clip;
    // An empty view lets the caller tell an unknown trigger from a known one.
    return {};
}

}  // namespace art
