#pragma once
// The pitch's lines in scene units: the centre spot at the origin, touch lines at z = +-41, the
// goals at the two ends of the x axis. Distances are a real pitch's scaled by 12/11, so the
// penalty spot stands 12 units out from the goal line; only the width is the game's own.

namespace art {

struct PitchMarkings {
    float halfLength = 57.0f;  // goal lines at x = +-halfLength
    float halfWidth = 41.0f;   // touch lines at z = +-halfWidth
    float lineWidth = 0.22f;
    float centreCircleRadius = 10.0f;
    float spotRadius = 0.3f;
    float penaltyAreaDepth = 18.0f;
    float penaltyAreaHalfWidth = 22.0f;
    float goalAreaDepth = 6.0f;
    float goalAreaHalfWidth = 10.0f;
    float penaltySpotDistance = 12.0f;  // from the goal line
    float penaltyArcRadius = 10.0f;
    float cornerArcRadius = 1.0f;
    float goalHalfWidth = 4.0f;  // posts' inner faces at z = +-goalHalfWidth
    float goalHeight = 2.7f;     // underside of the crossbar
    float goalDepth = 2.6f;      // net depth behind the goal line
    float postRadius = 0.09f;
    float runOff = 7.0f;  // grass beyond the lines on every side

    float PenaltySpotX() const { return halfLength - penaltySpotDistance; }
    // Half extents of the grass the pitch texture covers.
    float GrassHalfLength() const { return halfLength + runOff; }
    float GrassHalfWidth() const { return halfWidth + runOff; }
};

}  // namespace art
