#pragma once
// Surface properties of a collider. Bounciness, friction and rolling resistance of the two
// colliders of a contact multiply (0.8 on 0.6 bounces at 0.48); rolling resistance combines as
// rollA * frictionB + frictionA * rollB. Bounces slower than 0.2 units/s do not bounce at all.

namespace platform {

struct PhysicMaterial {
    float bounciness = 0.0f;         // 0 to 1: share of the approach speed kept by a bounce
    float friction = 0.5f;           // sliding friction coefficient
    float rollingResistance = 0.0f;  // slows a rolling ball; 0 rolls for ever

    // Tuned together: a ball with BallMaterial on GrassMaterial, with the ball body settings of
    // the architecture notes, rolls to a stop and bounces lower each time like a football.
    static PhysicMaterial Grass() { return {0.8f, 0.8f, 0.05f}; }
    static PhysicMaterial Ball() { return {0.75f, 0.6f, 0.0f}; }
    static PhysicMaterial GoalFrame() { return {0.8f, 0.3f, 0.0f}; }
};

}  // namespace platform
