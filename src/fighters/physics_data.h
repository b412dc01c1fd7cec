/// How a character moves. Speeds are in units per second, delays in frames.
#pragma once

#include "platform/base/fields.h"

struct PhysicsData {
    float moveForwardSpeed = 4;
    float moveBackSpeed = 3.5f;
    /// The stage's friction applies even when not walking; otherwise `friction` does.
    bool highMovingFriction = true;
    float friction = 30;
    bool canCrouch = true;
    int crouchDelay = 2;
    int standingDelay = 2;
    bool canJump = true;
    float jumpForce = 20;
    /// A jump covers twice this per second.
    float jumpDistance = 8;
    /// New forces add to the current ones instead of replacing them.
    bool cumulativeForce = true;
    int multiJumps = 1;
    /// Multiplies the configuration's gravity.
    float weight = 175;
    int jumpDelay = 3;
    int landingDelay = 7;
    /// The distance below which this fighter is pushed away from the other.
    float groundCollisionMass = 2;

    KORDO_FIELDS(moveForwardSpeed, moveBackSpeed, highMovingFriction, friction, canCrouch, crouchDelay, standingDelay,
                 canJump, jumpForce, jumpDistance, cumulativeForce, multiJumps, weight, jumpDelay, landingDelay,
                 groundCollisionMass)
};
