/*
 * Builds the match scene once per test and compares the nodes that MatchSceneBuilder hands back
 * with the layout tables they come from: formations, pitch markers, poses and camera presets. The
 * fixture registers a scene whose build callback stores the parent and the returned nodes, and
 * loading that scene fills them before a test body starts. Nodes and table entries are matched by
 * index, so a change of order on either side fails here as surely as a wrong position.
 */
#include "scenes/MatchSceneBuilder.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "scenes/CameraRigLayout.h"
#include "scenes/Formation.h"
#include "scenes/PitchMarkers.h"
#include "scenes/PoseLayout.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"
#include "vocabulary/SceneNames.h"

namespace football {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Allows a distance of 0.0001 for float rounding. A failure is reported at this line rather than
// the caller's, so the squad loop adds a SCOPED_TRACE to tell which footballer it was.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_LT(glm::length(a - b), 1e-4f);
}

class MatchSceneBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, "Game", [this](platform::Scene& s) {
            parent = s.CreateObject("Game Scene");
            // With the parent at the origin, world positions of the nodes equal the layout values
            // and can be compared directly.
            parent->SetPosition({0.0f, 0.0f, 0.0f});
            nodes = MatchSceneBuilder::Build(s, parent);
        });
        // Runs the callback above. The tests read the nodes without running a frame, so everything
        // they check must exist once this returns.
        engine.LoadScene(1);
    }
    platform::Engine engine{1};
    SceneObject* parent = nullptr;
    // Holds plain pointers into the scene that the engine keeps, so they are good only while that
    // scene is loaded.
    MatchSceneNodes nodes;
};

TEST_F(MatchSceneBuilderTest, SquadsStandOnTheirFormationNodesReadyForTheIntro) {
    ASSERT_NE(nodes.root, nullptr);
    EXPECT_EQ(nodes.root->parent(), parent);
    for (bool home : {true, false}) {
        const auto& squad = home ? nodes.home : nodes.away;
        for (int i = 0; i < kSquadSize; ++i) {
            SCOPED_TRACE(names::Footballer(home, i));
            const FootballerNodes& f = squad[i];
            // Index i names the same place in the squad and in the formation; 0 is the goalkeeper
            // in both.
            const SquadPlace& place = Formation::For(home)[i];
            ASSERT_NE(f.footballer, nullptr);
            EXPECT_EQ(f.footballer->name(), names::Footballer(home, i));
            EXPECT_FALSE(f.footballer->activeSelf()) << "shown by the intro once dressed";
            EXPECT_EQ(f.footballer->layer(), home ? layers::kHomeBody : layers::kAwayBody);
            EXPECT_EQ(f.volume.object, f.footballer);
            ExpectNear(f.footballer->position(), place.InitialPosition);
            ExpectNear(f.InitialPosition->position(), place.InitialPosition);
            ExpectNear(f.AttackPosition->position(), place.AttackPosition);
            ExpectNear(f.DefensePosition->position(), place.DefensePosition);
            // Formation nodes must not ride along with the footballer.
            EXPECT_FALSE(f.AttackPosition->IsDescendantOf(f.footballer));
            EXPECT_EQ(f.IsGoalkeeper, i == 0);
            EXPECT_EQ(f.passBlocker.object->parent(), f.footballer);
            // The layers are crossed on purpose: a home footballer stands in the way of away
            // passes, so his blocker is on the away pass layer, and the reverse. A pass ray masked
            // to its own side's blocker layer then meets opponents and not team-mates.
            EXPECT_EQ(f.passBlocker.object->layer(),
                      home ? layers::kAwayPassBlocker : layers::kHomePassBlocker);
            for (SceneObject* h : f.ParticleHighlightObjects) {
                ASSERT_NE(h, nullptr);
                EXPECT_EQ(h->parent(), f.footballer);
                // Highlights start switched off, separately from the footballer, so that showing
                // him does not light them up.
                EXPECT_FALSE(h->activeSelf());
            }
        }
    }
}

TEST_F(MatchSceneBuilderTest, EveryMarkerArrayIsFullAndPlaced) {
    for (int i = 0; i < 4; ++i) {
        ExpectNear(nodes.CornerTransform[i]->position(), PitchMarkers::CornerSpots()[i]);
        ExpectNear(nodes.GoalkickTransform[i]->position(), PitchMarkers::GoalKickSpots()[i]);
    }
    // Seven is the least number of targets each goal must offer; the loop below checks however
    // many there are.
    ASSERT_GE(nodes.HomeGoalTransform.size(), 7u);
    ASSERT_GE(nodes.AwayGoalTransform.size(), 7u);
    for (std::size_t i = 0; i < nodes.HomeGoalTransform.size(); ++i) {
        ExpectNear(nodes.HomeGoalTransform[i]->position(), PitchMarkers::GoalTargets(true)[i]);
        ExpectNear(nodes.AwayGoalTransform[i]->position(), PitchMarkers::GoalTargets(false)[i]);
    }
    ExpectNear(nodes.PenaltyShootTransform->position(), PitchMarkers::PenaltyShootSpot());
    // Fatal checks, because the referee parent and the ball are dereferenced right after.
    for (SceneObject* o : {nodes.HomeBanchTransform, nodes.AwayBanchTransform, nodes.ExitTransform,
                           nodes.RefereeParent, nodes.ball.object})
        ASSERT_NE(o, nullptr);
    EXPECT_FALSE(nodes.RefereeParent->activeSelf());
    EXPECT_EQ(nodes.ball.object->layer(), layers::kBall);
    ExpectNear(nodes.ball.object->position(), pitch::kBallKickOff);

    // Each placed volume carries the spec it was made from, so the object is held against its own
    // spec. The layer matters as much as the place, since it tells which line or goal the ball has
    // crossed.
    for (const auto& list : {nodes.outOfPlay, nodes.goalFrames, nodes.goalNets})
        for (const PlacedVolume& v : list) {
            EXPECT_EQ(v.object->layer(), v.spec.layer) << v.spec.name;
            ExpectNear(v.object->position(), v.spec.centre);
        }
    EXPECT_EQ(nodes.keeperVolumes.size(), 8u);
}

TEST_F(MatchSceneBuilderTest, PosesAndCameraRigAreComplete) {
    // The three pose sets are checked over their full constant counts, so an unfilled slot shows
    // up as well as a misplaced one.
    for (int i = 0; i < kCeremonyPoseCount; ++i)
        ExpectNear(nodes.CelebrationTransform[i]->position(), PoseLayout::Ceremony()[i].position);
    for (int i = 0; i < kLineUpPoseCount; ++i)
        ExpectNear(nodes.PerfiladosTransform[i]->position(), PoseLayout::LineUp()[i].position);
    for (int i = 0; i < kPhotoPoseCount; ++i)
        ExpectNear(nodes.FotoTransform[i]->position(), PoseLayout::Photo()[i].position);
    // The referee figures share one parent, which the game controller hides after cloning.
    SceneObject* refParent = nodes.RefereePerfilados[0]->parent();
    for (SceneObject* r : nodes.RefereePerfilados) EXPECT_EQ(r->parent(), refParent);
    // Hiding the figures' parent must not hide the whole match, so it cannot be the scene root.
    EXPECT_NE(refParent, nodes.root);
    EXPECT_FALSE(nodes.CelebrationScenaryObject->activeSelf());
    // The scenery is hidden but already has its children, so showing it needs only the one switch.
    EXPECT_GT(nodes.CelebrationScenaryObject->childCount(), 0u);
    EXPECT_FALSE(nodes.CharactersUIHomeParent.empty());
    EXPECT_EQ(nodes.CharactersUIHomeParent.size(), nodes.CharactersUIAwayParent.size());

    ASSERT_NE(nodes.camera, nullptr);
    EXPECT_NE(nodes.camera->GetComponent<platform::Camera>(), nullptr);
    ExpectNear(nodes.camera->position(), CameraRigLayout::FollowStart().position);
    // Fatal, because the loop uses the node index to read the presets and a longer list would run
    // past their end.
    ASSERT_EQ(nodes.cameraTransforms.size(), CameraRigLayout::Presets().size());
    for (std::size_t i = 0; i < nodes.cameraTransforms.size(); ++i) {
        const CameraPose& p = CameraRigLayout::Presets()[i];
        ExpectNear(nodes.cameraTransforms[i]->position(), p.position);
        // A preset stores a point to look at, while the node has only a rotation, so directions
        // are compared at unit length. A camera at (0, 3, 4) aimed at the origin must face (0,
        // -0.6, -0.8).
        ExpectNear(nodes.cameraTransforms[i]->forward(), glm::normalize(p.target - p.position));
    }
    // Everything is findable by its constant name.
    platform::Scene& scene = *engine.scene();
    for (std::string_view n : {names::kBall, names::kHomeBench, names::kPenaltyShootSpot,
                               names::kMatchCamera, names::kCeremonyScenery, names::kReferee})
        EXPECT_NE(scene.Find(std::string(n)), nullptr) << n;
}

}  // namespace
}  // namespace football
