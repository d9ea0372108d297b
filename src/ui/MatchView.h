#pragma once
// What the user sees of play, in window pixels: where the ball lands in the match camera's
// picture, how large it is drawn, and whether it lies clear of the HUD. The same maths serves
// the drawn game (the ball's edge arrow) and headless runs (the autoplay report's view figures),
// so both agree without drawing anything.

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {
class Camera;
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

// Tags a HUD element whose rectangle the ball should stay out of (score board, minimap, tactics
// card, on-screen buttons): the camera's safe area is the picture less these rectangles.
class HudKeepOut : public platform::ComponentOf<HudKeepOut> {};

struct BallOnScreen {
    platform::Vec2 centre{0.0f};  // window pixels, origin top left, y down
    float diameter = 0.0f;        // pixels across
    bool inFront = false;         // false: the ball is behind the camera
};

namespace matchview {

// Margin kept clear along the picture's edges, in pixels of a 720-pixel-high picture (scaled
// with the height): a ball touching the edge is not readable.
inline constexpr float kEdgeMargin = 16.0f;

// The ball of the given radius at `ball`, seen by `camera` on a picture of `screen` pixels.
BallOnScreen ProjectBall(const platform::Camera& camera, platform::Vec3 ball, float radius,
                         platform::Vec2 screen);

// Every HudKeepOut object of the scene, shown or not (they are fixed when the scene is built).
std::vector<const platform::SceneObject*> KeepOutObjects(const platform::Scene& scene);
// Window rectangles of those the UI shows now, after one layout.
std::vector<platform::UIRect> KeepOutRects(
    const std::vector<const platform::SceneObject*>& objects);

// The picture less its edge margin; a point inside it and outside every keep-out rectangle is
// in the safe area.
bool InSafeArea(platform::Vec2 point, platform::Vec2 screen,
                const std::vector<platform::UIRect>& keepOut);
bool InPicture(platform::Vec2 point, platform::Vec2 screen);

// The match camera of the scene (the one the renderer draws through), or null.
platform::Camera* MatchCamera(const platform::Scene& scene);

}  // namespace matchview

}  // namespace football
