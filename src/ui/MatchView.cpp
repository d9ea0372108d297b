#include "ui/MatchView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UISystem.h"

namespace football::matchview {

using platform::Vec2;
using platform::Vec3;

BallOnScreen ProjectBall(const platform::Camera& camera, Vec3 ball, float radius, Vec2 screen) {
    BallOnScreen out;
    const Vec3 c = camera.WorldToScreenPoint(ball, screen);
    out.inFront = c.z > camera.nearClip;
    if (!out.inFront) return out;
    out.centre = {c.x, c.y};
    // A sphere's outline is as wide as its radius seen square on: measure it along the
    // camera's right, which stays square to the view ray at the centre of the ball.
    const Vec3 right = camera.object()->right();
    const Vec3 e = camera.WorldToScreenPoint(ball + right * radius, screen);
    out.diameter = 2.0f * std::hypot(e.x - c.x, e.y - c.y);
    return out;
}

std::vector<const platform::SceneObject*> KeepOutObjects(const platform::Scene& scene) {
    std::vector<const platform::SceneObject*> objects;
    for (const auto& root : scene.roots())
        for (HudKeepOut* k : root->GetComponentsInChildren<HudKeepOut>(true))
            objects.push_back(k->object());
    return objects;
}

std::vector<platform::UIRect> KeepOutRects(
    const std::vector<const platform::SceneObject*>& objects) {
    std::vector<platform::UIRect> rects;
    platform::UISystem* ui = platform::UISystem::Current();
    if (!ui) return rects;
    for (const auto& r : ui->ScreenRectsOf(objects))
        if (r && r->w > 0 && r->h > 0) rects.push_back(*r);
    return rects;
}

bool InPicture(Vec2 p, Vec2 screen) {
    const float m = kEdgeMargin * screen.y / 720.0f;
    return p.x >= m && p.y >= m && p.x <= screen.x - m && p.y <= screen.y - m;
}

bool InSafeArea(Vec2 p, Vec2 screen, const std::vector<platform::UIRect>& keepOut) {
    if (!InPicture(p, screen)) return false;
    return std::none_of(keepOut.begin(), keepOut.end(),
                        [&](const platform::UIRect& r) { return r.Contains(p); });
}

platform::Camera* MatchCamera(const platform::Scene& scene) {
    return platform::Camera::Main(scene);
}

}  // namespace football::matchview
