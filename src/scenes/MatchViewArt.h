#pragma once
// What makes play readable on a small screen: the ball drawn with its shadow, the rings under
// the user's footballer and his pass target, and the HUD arrow that points to the ball when it
// is out of the picture.

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

struct MatchSceneNodes;

void BuildMatchViewArt(platform::Scene& scene, const MatchSceneNodes& match,
                       platform::SceneObject* hudPanel);

}  // namespace football
