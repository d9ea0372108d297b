#include "scenes/HeadlessMatchScene.h"

#include <array>
#include <string>

#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextLabel3D.h"
#include "players/BallObject.h"
#include "players/GoalkeeperSideJump.h"
#include "players/PlayerController.h"
#include "players/RefereeController.h"
#include "players/TraveObject.h"
#include "scenes/CharacterControllers.h"
#include "scenes/PitchVolumes.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr int kSquadSize = 11;
constexpr int kHairShapes = 9;
constexpr int kHighlights = 4;
constexpr float kAttackSpeed = 0.8f;
constexpr float kDefenseSpeed = 1.0f;
constexpr int kGroundLayer = 3;
constexpr float kBodyRadius = 0.7f;
constexpr float kLaneBlockRadius = 0.9f;  // wider than the body, so a ray meets it first
constexpr float kBodyHeight = 2.0f;
constexpr float kBallRadius = 0.25f;
constexpr float kCageHalfLength = 59.0f;
constexpr float kCageHalfWidth = 45.0f;

// Out of play: volumes from where the whole ball is over a line, thick enough that the hardest
// kick cannot cross one between two physics steps, and clear of the cage's walls. The goals
// have the game scene's mouth, frame and depth.
constexpr float kOutInset = pitch::kOutVolumeInset;
constexpr float kOutThickness = 3.0f;
constexpr float kOutHeight = pitch::kOutVolumeHeight;
constexpr float kGoalHalfWidth = pitch::kGoalHalfWidth;  // inner faces of the posts
constexpr float kGoalHeight = pitch::kGoalHeight;        // underside of the bar
constexpr float kGoalDepth = pitch::kGoalDepth;
constexpr float kPostRadius = pitch::kPostRadius;
constexpr float kSpotHeight = pitch::kRestartSpotHeight;
constexpr float kCornerInset = 0.4f;
constexpr float kGoalKickDepth = 6.0f;
constexpr float kGoalKickHalfWidth = 10.0f;
const Vec3 kRefereeStart{-5.0f, 1.0f, -12.0f};

// The home squad's places (negative x); the away squad is the same turned half a circle.
struct Place {
    Vec3 initial, attack, defense;
};
const std::array<Place, kSquadSize> kHomePlaces{{
    {{-52, 1, 0}, {-40, 1, 0}, {-52, 1, 0}},        // 0 goalkeeper
    {{-35, 1, -24}, {-10, 1, -28}, {-38, 1, -22}},  // 1 full back, throw-in receiver
    {{-38, 1, -8}, {-20, 1, -9}, {-44, 1, -7}},     // 2 centre back
    {{-38, 1, 8}, {-20, 1, 9}, {-44, 1, 7}},        // 3 centre back
    {{-35, 1, 24}, {-10, 1, 28}, {-38, 1, 22}},     // 4 full back, throw-in taker
    {{-18, 1, -26}, {12, 1, -28}, {-28, 1, -20}},   // 5 wide midfielder
    {{-20, 1, -8}, {5, 1, -10}, {-30, 1, -6}},      // 6 central midfielder
    {{-20, 1, 8}, {5, 1, 10}, {-30, 1, 6}},         // 7 central midfielder
    {{-18, 1, 26}, {12, 1, 28}, {-28, 1, 20}},      // 8 wide midfielder
    {{-6, 1, -10}, {28, 1, -8}, {-16, 1, -6}},      // 9 forward
    {{-6, 1, 10}, {28, 1, 8}, {-16, 1, 6}},         // 10 forward, kick-off taker
}};

Vec3 Turned(Vec3 v, bool home) {
    return home ? v : Vec3(-v.x, v.y, -v.z);
}

SceneObject* Node(SceneObject* parent, const std::string& name, Vec3 position) {
    SceneObject* o = parent->CreateChild(name);
    o->SetPosition(position);
    return o;
}

// The animation controllers, loaded once per run.
const CharacterControllers& Controllers() {
    static const bool reported = [] {
        if (!CharacterControllers::InstalledError().empty())
            platform::DebugLog(CharacterControllers::InstalledError());
        return true;
    }();
    (void)reported;
    return CharacterControllers::Installed();
}

// A stand-in of the character model with the parts the footballer looks up by layer.
void BuildModel(SceneObject* footballer, bool goalkeeper) {
    SceneObject* model = footballer->CreateChild("Model");
    model->AddComponent<platform::Animator>(goalkeeper ? Controllers().goalkeeper
                                                       : Controllers().outfield);
    model->CreateChild("Body")->SetLayer(layers::kBody);
    model->CreateChild("Boots")->SetLayer(layers::kBoots);
    SceneObject* hair = model->CreateChild("Hair");
    hair->SetLayer(layers::kHair);
    for (int i = 0; i < kHairShapes; ++i) {
        SceneObject* shape = hair->CreateChild("Hair " + std::to_string(i));
        shape->SetLayer(0);  // children take their parent's layer
        shape->SetActive(false);
    }
    model->CreateChild("Hands")->SetLayer(layers::kBallHolder);
    model->CreateChild("Name")->AddComponent<platform::TextLabel3D>();
}

PlayerController* BuildFootballer(platform::Scene& s, SceneObject* formation, bool home,
                                  int index) {
    const std::string side = home ? "Home" : "Away";
    const std::string name = side + " " + std::to_string(index);
    SceneObject* o = s.CreateObject(name);
    const Place& place = kHomePlaces[index];
    o->SetPosition(Turned(place.initial, home));
    o->SetLayer(home ? layers::kHomeBody : layers::kAwayBody);
    BuildModel(o, index == 0);
    auto* body = o->AddComponent<platform::CapsuleCollider>();
    body->isTrigger = true;
    body->radius = kBodyRadius;
    body->height = kBodyHeight;
    SceneObject* blocker = o->CreateChild("Lane blocker");
    blocker->SetLayer(home ? layers::kAwayPassBlocker : layers::kHomePassBlocker);
    auto* lane = blocker->AddComponent<platform::CapsuleCollider>();
    lane->isTrigger = true;
    lane->radius = kLaneBlockRadius;
    lane->height = kBodyHeight;
    auto* p = o->AddComponent<PlayerController>();
    p->IsGoalkeeper = index == 0;
    p->InitialPosition = Node(formation, name + " initial", Turned(place.initial, home));
    p->AttackPosition = Node(formation, name + " attack", Turned(place.attack, home));
    p->DefensePosition = Node(formation, name + " defense", Turned(place.defense, home));
    p->GoToAttackSpeed = kAttackSpeed;
    p->GoToDefenseSpeed = kDefenseSpeed;
    for (int i = 0; i < kHighlights; ++i) {
        SceneObject* effect = o->CreateChild("Highlight " + std::to_string(i));
        effect->SetActive(false);
        p->ParticleHighlightObjects.push_back(effect);
    }
    return p;
}

// Goal target nodes: entry 0 the centre of the goal mouth, then points across it.
std::vector<SceneObject*> BuildGoal(SceneObject* parent, float x, const std::string& name) {
    const std::array<Vec3, 7> points{{{0, 1, 0},
                                      {0, 0.5f, 2.5f},
                                      {0, 0.5f, -2.8f},
                                      {0, 2.0f, 2.8f},
                                      {0, 2.0f, -2.5f},
                                      {0, 1.2f, 1.5f},
                                      {0, 1.2f, 0.3f}}};
    std::vector<SceneObject*> nodes;
    for (std::size_t i = 0; i < points.size(); ++i)
        nodes.push_back(Node(parent, name + " " + std::to_string(i), Vec3(x, 0, 0) + points[i]));
    return nodes;
}

// The ground, and walls round the pitch beyond the out-of-play volumes, so a ball never runs
// away while a restart is being set up.
void BuildCage(platform::Scene& s) {
    auto box = [&s](const std::string& name, Vec3 position, Vec3 size) {
        SceneObject* o = s.CreateObject(name);
        o->SetLayer(kGroundLayer);
        o->SetPosition(position);
        auto* c = o->AddComponent<platform::BoxCollider>();
        c->size = size;
        c->material = platform::PhysicMaterial::Grass();
    };
    box("Ground", Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
    // Tall enough for the highest clearance (about 15 units up).
    box("Wall +x", Vec3(kCageHalfLength + 1, 20, 0), Vec3(2, 40, 200));
    box("Wall -x", Vec3(-kCageHalfLength - 1, 20, 0), Vec3(2, 40, 200));
    box("Wall +z", Vec3(0, 20, kCageHalfWidth + 1), Vec3(200, 40, 2));
    box("Wall -z", Vec3(0, 20, -kCageHalfWidth - 1), Vec3(200, 40, 2));
    // Volumes never meet the ground; the lane blockers only answer ray casts.
    for (int layer : {layers::kHomeBody, layers::kAwayBody})
        platform::Physics::IgnoreLayerCollision(kGroundLayer, layer, true);
    for (int blockLayer : {layers::kAwayPassBlocker, layers::kHomePassBlocker})
        for (int layer = 0; layer < 32; ++layer)
            platform::Physics::IgnoreLayerCollision(blockLayer, layer, true);
}

// The keepers' side volumes, laid out as in the game scene but about this scene's goal lines:
// corner dives low in each mouth and deflections just outside the posts.
void BuildKeeperVolumes(platform::Scene& s, const MatchController& mc) {
    SceneObject* parent = s.CreateObject("Keeper volumes");
    for (const SideJumpVolumeDesc& spec : PitchVolumes::GoalkeeperSideJumps()) {
        const float shift =
            (pitch::kGoalLineX - HeadlessMatchScene::kGoalLineX) * (spec.homeGoal ? 1.0f : -1.0f);
        SceneObject* o = Node(parent, spec.volume.name, spec.volume.centre + Vec3(shift, 0, 0));
        o->SetLayer(layers::kGoalkeeperDive);
        auto* box = o->AddComponent<platform::BoxCollider>();
        box->isTrigger = true;
        box->size = spec.volume.size;
        auto* jump = o->AddComponent<GoalkeeperSideJump>();
        jump->isRightJump = spec.isRightJump;
        jump->isAddForce = spec.isAddForce;
        PlayerController* keeper = (spec.homeGoal ? mc.HomeTeamPlayers : mc.AwayTeamPlayers)[0];
        jump->GoalkeeperController = keeper;
        jump->GoalkeeperAnimator = keeper->object()->GetComponentInChildren<platform::Animator>();
    }
    // They answer the ball only.
    for (int layer : {kGroundLayer, layers::kHomeBody, layers::kAwayBody, layers::kGoalkeeperDive})
        platform::Physics::IgnoreLayerCollision(layers::kGoalkeeperDive, layer, true);
}

void Volume(SceneObject* parent, const std::string& name, Vec3 centre, Vec3 size, int layer) {
    SceneObject* o = Node(parent, name, centre);
    o->SetLayer(layer);
    auto* box = o->AddComponent<platform::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
}

// The touch-line volumes run past the goal lines and the goal-line volumes past the touch lines,
// so the corners have no gap; above each bar a goal-line volume catches balls over it.
void BuildOutOfPlay(platform::Scene& s, float goalLineX, float touchLineZ) {
    SceneObject* out = s.CreateObject("Out of play");
    const float far = kOutInset + kOutThickness;
    const float h = kOutHeight;
    for (float side : {1.0f, -1.0f})
        Volume(out, side > 0 ? "Touch line +z" : "Touch line -z",
               Vec3(0.0f, h * 0.5f, side * (touchLineZ + kOutInset + kOutThickness * 0.5f)),
               Vec3(2.0f * (goalLineX + far), h, kOutThickness), layers::kSideLine);
    for (bool homeEnd : {true, false}) {
        const float sign = homeEnd ? -1.0f : 1.0f;
        const float line = sign * goalLineX;
        const std::string end = homeEnd ? "Home" : "Away";
        const float inner = kGoalHalfWidth - kPostRadius;
        const float depth = kGoalDepth - kOutInset;
        Volume(out, end + " goal",
               Vec3(line + sign * (kOutInset + depth * 0.5f), (kGoalHeight - kPostRadius) * 0.5f,
                    0.0f),
               Vec3(depth, kGoalHeight - kPostRadius, 2.0f * inner),
               homeEnd ? layers::kGoalNotHome : layers::kGoalHome);
        const int lineLayer = homeEnd ? layers::kGoalLineHome : layers::kGoalLineAway;
        const float x = line + sign * (kOutInset + kOutThickness * 0.5f);
        const float outer = kGoalHalfWidth + kPostRadius;
        const float reach = touchLineZ + far;
        for (float side : {1.0f, -1.0f})
            Volume(out, end + (side > 0 ? " goal line +z" : " goal line -z"),
                   Vec3(x, h * 0.5f, side * (outer + reach) * 0.5f),
                   Vec3(kOutThickness, h, reach - outer), lineLayer);
        const float barTop = kGoalHeight + 2.0f * kPostRadius;
        Volume(out, end + " goal line above the bar", Vec3(x, (barTop + h) * 0.5f, 0.0f),
               Vec3(kOutThickness, h - barTop, 2.0f * outer), lineLayer);
    }
    // The volumes see only the ball (on the default layer).
    for (int layer = layers::kSideLine; layer <= layers::kGoalLineAway; ++layer)
        for (int other = 1; other < layers::kCount; ++other)
            platform::Physics::IgnoreLayerCollision(layer, other, true);
}

// Posts and crossbars, each with its hit sound.
void BuildGoalFrames(platform::Scene& s, float goalLineX) {
    SceneObject* frames = s.CreateObject("Goal frames");
    for (bool homeEnd : {true, false}) {
        const float sign = homeEnd ? -1.0f : 1.0f;
        const float x = sign * (goalLineX + kPostRadius);
        const std::string end = homeEnd ? "Home" : "Away";
        for (float side : {1.0f, -1.0f}) {
            SceneObject* post = Node(
                frames, end + (side > 0 ? " post +z" : " post -z"),
                Vec3(x, (kGoalHeight + kPostRadius) * 0.5f, side * (kGoalHalfWidth + kPostRadius)));
            post->SetLayer(layers::kGoalFrame);
            auto* c = post->AddComponent<platform::CapsuleCollider>();
            c->radius = kPostRadius;
            c->height = kGoalHeight + kPostRadius;
            c->material = platform::PhysicMaterial::GoalFrame();
            post->AddComponent<TraveObject>();
        }
        SceneObject* bar =
            Node(frames, end + " crossbar", Vec3(x, kGoalHeight + kPostRadius, 0.0f));
        bar->SetLayer(layers::kGoalFrame);
        auto* c = bar->AddComponent<platform::BoxCollider>();
        c->size = Vec3(2.0f * kPostRadius, 2.0f * kPostRadius,
                       2.0f * (kGoalHalfWidth + 2.0f * kPostRadius));
        c->material = platform::PhysicMaterial::GoalFrame();
        bar->AddComponent<TraveObject>();
    }
    for (int layer : {layers::kHomeBody, layers::kAwayBody, kGroundLayer})
        platform::Physics::IgnoreLayerCollision(layers::kGoalFrame, layer, true);
}

// Restart spots: entries 0 and 1 at the home end, 2 and 3 at the away end; 0 and 3 on the side
// of positive z.
std::vector<SceneObject*> Spots(SceneObject* parent, const std::string& name, float x, float z) {
    const std::array<Vec3, 4> at{
        {{-x, kSpotHeight, z}, {-x, kSpotHeight, -z}, {x, kSpotHeight, -z}, {x, kSpotHeight, z}}};
    std::vector<SceneObject*> nodes;
    for (std::size_t i = 0; i < at.size(); ++i)
        nodes.push_back(Node(parent, name + " " + std::to_string(i), at[i]));
    return nodes;
}

}  // namespace

void HeadlessMatchScene::Build(platform::Scene& s) {
    BuildCage(s);
    BuildOutOfPlay(s, kGoalLineX, kTouchLineZ);
    BuildGoalFrames(s, kGoalLineX);
    SceneObject* markers = s.CreateObject("Markers");
    // The joystick without a screen area: keyboard and game controller only.
    s.CreateObject("Joystick")
        ->AddComponent<platform::VirtualJoystick>(MatchController::kJoystickName);
    SceneObject* formation = s.CreateObject("Formation");

    SceneObject* ball = s.CreateObject("Ball");
    ball->SetPosition(Vec3(0.0f, 0.5f, 0.0f));
    auto* ballBody = ball->AddComponent<platform::Rigidbody>();
    ballBody->mass = 0.45f;
    ballBody->drag = 0.3f;
    ballBody->angularDrag = 0.5f;
    auto* ballShape = ball->AddComponent<platform::SphereCollider>();
    ballShape->radius = kBallRadius;
    ballShape->material = platform::PhysicMaterial::Ball();
    ball->AddComponent<BallObject>();

    auto* mc = s.CreateObject("Match")->AddComponent<MatchController>();
    mc->BallTransform = ball;
    mc->HomeGoalTransform = BuildGoal(markers, -kGoalLineX, "Home goal");
    mc->AwayGoalTransform = BuildGoal(markers, kGoalLineX, "Away goal");
    mc->HomeBanchTransform = Node(markers, "Home bench", Vec3(-10, 1, -kTouchLineZ - 4));
    mc->AwayBanchTransform = Node(markers, "Away bench", Vec3(10, 1, -kTouchLineZ - 4));
    mc->ExitTransform = Node(markers, "Exit", Vec3(0, 1, -kTouchLineZ - 8));
    mc->CornerTransform =
        Spots(markers, "Corner", kGoalLineX - kCornerInset, kTouchLineZ - kCornerInset);
    mc->GoalkickTransform =
        Spots(markers, "Goal kick", kGoalLineX - kGoalKickDepth, kGoalKickHalfWidth);
    // The referee runs with play; without a game controller he has no figure.
    Node(s.CreateObject("Officials"), "Referee", kRefereeStart)->AddComponent<RefereeController>();
    for (int i = 0; i < kSquadSize; ++i)
        mc->HomeTeamPlayers.push_back(BuildFootballer(s, formation, true, i));
    for (int i = 0; i < kSquadSize; ++i)
        mc->AwayTeamPlayers.push_back(BuildFootballer(s, formation, false, i));
    BuildKeeperVolumes(s, *mc);
}

}  // namespace football
