/*
 * Places the nodes where figures stand outside play: ceremony, line-up, photo, referees and the
 * menu stage. PoseLayout supplies the positions and rotations, PoseNode turns each into a scene
 * object, and the pointers go into MatchSceneNodes under the layout's own index. The menu lists
 * are appended to, so they need a fresh MatchSceneNodes.
 */
#include "platform/core/SceneObject.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/PoseLayout.h"
#include "vocabulary/SceneNames.h"

namespace football {

using platform::SceneObject;

namespace {

SceneObject* PoseNode(SceneObject& parent, const std::string& name, const Pose& pose) {
    SceneObject* o = MatchSceneBuilder::Node(parent, name, pose.position);
    // Node is given only the position, so the facing has to be set afterwards.
    o->SetRotation(pose.rotation);
    return o;
}

}  // namespace

void MatchSceneBuilder::BuildPoses(SceneObject& parent, MatchSceneNodes& nodes) {
    SceneObject* poses = Node(parent, names::kPoses, {});

    SceneObject* ceremony = Node(*poses, names::kCeremonyPoses, {});
    const auto c = PoseLayout::Ceremony();
    // The count comes from the constant, not from the layout, so Ceremony() must supply at least
    // kCeremonyPoseCount poses; the line-up, photo and referee loops rely on the same rule.
    for (int i = 0; i < kCeremonyPoseCount; ++i)
        nodes.CelebrationTransform[i] = PoseNode(*ceremony, "Ceremony " + std::to_string(i), c[i]);

    SceneObject* lineUp = Node(*poses, names::kLineUpPoses, {});
    const auto l = PoseLayout::LineUp();
    for (int i = 0; i < kLineUpPoseCount; ++i)
        nodes.PerfiladosTransform[i] = PoseNode(*lineUp, "Line-up " + std::to_string(i), l[i]);

    SceneObject* photo = Node(*poses, names::kPhotoPoses, {});
    const auto p = PoseLayout::Photo();
    for (int i = 0; i < kPhotoPoseCount; ++i)
        nodes.FotoTransform[i] = PoseNode(*photo, "Photo " + std::to_string(i), p[i]);

    nodes.CelebrationScenaryObject = Node(parent, names::kCeremonyScenery, {});
    // The pieces' own handles are dropped: they are reached through this parent, which hides them
    // as one group.
    for (const VolumeDesc& v : PoseLayout::CeremonyScenery())
        Volume(*nodes.CelebrationScenaryObject, v);
    nodes.CelebrationScenaryObject->SetActive(false);

    SceneObject* referees = Node(parent, names::kRefereeLineUp, {});
    const auto r = PoseLayout::RefereeLineUp();
    for (int i = 0; i < kRefereeLineUpCount; ++i)
        nodes.RefereePerfilados[i] = PoseNode(*referees, "Referee " + std::to_string(i), r[i]);

    SceneObject* stage = Node(parent, names::kMenuStage, PoseLayout::MenuStage());
    for (bool home : {true, false}) {
        SceneObject* group = Node(*stage, home ? names::kMenuHomeFigures : names::kMenuAwayFigures,
                                  PoseLayout::MenuStage());
        auto& list = home ? nodes.CharactersUIHomeParent : nodes.CharactersUIAwayParent;
        const auto mounts = PoseLayout::MenuFigures(home);
        // Here the layout's size sets the count, so adding a mount to MenuFigures needs no change
        // here.
        for (std::size_t i = 0; i < mounts.size(); ++i)
            list.push_back(PoseNode(*group, "Figure " + std::to_string(i), mounts[i]));
    }
}

}  // namespace football
