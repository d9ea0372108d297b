#pragma once
// The pitch's lines in scene units: the centre spot at the origin, touch lines at z = +-41, the
// goals at the two ends of the x axis, the penalty spot 12 units out from the goal line. The
// defaults are the match layout's; the scene passes its own values so lines, goal frame and
// volumes always agree. Only the painted line width is the art's choice.

namespace art {

struct PitchMarkings {
    float halfLength = 60.0f;  // goal lines at x = +-halfLength
    float halfWidth = 41.0f;   // touch lines at z = +-halfWidth
    float lineWidth = 0.22f;
    float centreCircleRadius = 10.0f;
    float spotRadius = 0.3f;
    float penaltyAreaDepth = 18.8f;
    float penaltyAreaHalfWidth = 23.0f;
    float goalAreaDepth = 6.3f;
    float goalAreaHalfWidth = 10.5f;
    float penaltySpotDistance = 12.0f;  // from the goal line
    float penaltyArcRadius = 10.0f;
    float cornerArcRadius = 1.1f;
    float goalHalfWidth = 4.2f;  // posts' inner faces at z = +-goalHalfWidth
    float goalHeight = 2.8f;     // underside of the crossbar
    float goalDepth = 2.6f;      // net depth behind the goal line
    float postRadius = 0.12f;
    float runOff = 7.0f;  // grass beyond the lines on every side

    float PenaltySpotX() const { return halfLength - penaltySpotDistance; }
    // Half extents of the grass the pitch texture covers.
    float GrassHalfLength() const { return halfLength + runOff; }
    float GrassHalfWidth() const { return halfWidth + runOff; }
    bool operator==(const PitchMarkings&) const = default;
};

}  // namespace art
