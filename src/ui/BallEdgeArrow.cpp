/*
 * Each frame, projects the ball onto the screen and decides whether the arrow is needed. If so, it
 * finds where the line from the screen's centre towards the ball meets the border, anchors the
 * arrow there and picks a sprite for that side. With no match in play, no ball or no camera, the
 * arrow is hidden.
 */
#include "ui/BallEdgeArrow.h"

#include <algorithm>
#include <cmath>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MatchView.h"
#include "vocabulary/PitchLayout.h"

namespace football {

using platform::Vec2;

bool BallEdgeArrow::showing() const {
    return arrow && arrow->object()->activeSelf();
}

void BallEdgeArrow::LateUpdate() {
    if (!arrow) return;
    platform::SceneObject* node = arrow->object();
    const MatchController* mc = MatchController::instance;
    const platform::Camera* camera = matchview::MatchCamera(*object()->scene());
    const Vec2 screen = engine().input().screenSize();
    bool show = false;
    Vec2 at{0.5f, 0.5f};
    if (mc && mc->PlayingMatch && mc->BallTransform && camera && screen.x > 0 && screen.y > 0) {
        const BallOnScreen b = matchview::ProjectBall(*camera, mc->BallTransform->position(),
                                                      pitch::kBallDrawRadius, screen);
        const Vec2 centre = screen * 0.5f;
        // A point behind the camera projects mirrored through the centre, so the direction is
        // reversed for it.
        Vec2 d = b.inFront ? b.centre - centre : centre - b.centre;
        show = !b.inFront || !matchview::InPicture(b.centre, screen);
        if (show) {
            // A zero direction would leave the arrow at the centre; this one sends it to the
            // bottom edge.
            if (d == Vec2(0.0f)) d = {0.0f, 1.0f};
            // Where the ray from the centre towards the ball leaves the picture, as fractions of
            // the screen (y up, as the UI anchors are).
            const float sx = std::abs(d.x) > 1e-6f ? centre.x / std::abs(d.x) : 1e9f;
            const float sy = std::abs(d.y) > 1e-6f ? centre.y / std::abs(d.y) : 1e9f;
            // The smaller scale is the border met first. On a 1920x1080 screen with d = (1920,
            // 540), sx is 0.5 and sy is 1, so the edge point is (1920, 810): the right side, with
            // anchors (1, 0.25) clamped to (0.96, 0.25).
            const float s = std::min(sx, sy);
            const Vec2 edge = centre + d * s;
            at = {std::clamp(edge.x / screen.x, 0.04f, 0.96f),
                  std::clamp(1.0f - edge.y / screen.y, 0.06f, 0.94f)};
            const bool sideEdge = sx <= sy;
            platform::Sprite sprite = sideEdge ? pointRight : pointUp;
            const bool flip = sideEdge ? d.x < 0.0f : d.y > 0.0f;  // window y grows downwards
            if (flip) {
                if (sideEdge)
                    std::swap(sprite.uv.x, sprite.uv.z);
                else
                    std::swap(sprite.uv.y, sprite.uv.w);
            }
            arrow->sprite = sprite;
            if (auto* rect = node->GetComponent<platform::RectTransform>()) {
                // Both anchors share one point, so the position set below is an offset from it.
                rect->anchorMin = rect->anchorMax = at;
                // Inwards from the edge, so the whole arrow is on screen.
                const Vec2 in{sideEdge ? (d.x < 0.0f ? inset : -inset) : 0.0f,
                              sideEdge ? 0.0f : (d.y > 0.0f ? inset : -inset)};
                rect->SetAnchoredPosition(in);
            }
        }
    }
    if (node->activeSelf() != show) node->SetActive(show);
}

void BallEdgeArrow::RemapReferences(const platform::CloneMap& map) {
    map.Remap(arrow);
}

}  // namespace football
