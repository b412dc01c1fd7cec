/// What a fighter must be doing for a move to start or a hit to connect, and the pull that hits carry.
#pragma once

#include <vector>

#include "core/fight/basic_move_reference.h"
#include "core/fight/fighter_states.h"
#include "core/fight/hit_types.h"
#include "platform/base/fields.h"
#include "platform/math/vector.h"

KORDO_ENUM(JumpArc, Any, TakeOff, Jumping, Top, Falling, Landing, Other);
KORDO_ENUM(CharacterDistance, Any, VeryClose, Close, Mid, Far, VeryFar, Other);

/// One acceptable situation. The ranges are percentages of the jump and of the greatest distance.
struct PossibleMoveStates {
    PossibleStates possibleState = PossibleStates::Stand;
    JumpArc jumpArc = JumpArc::Any;
    int jumpArcBegins = 0;
    int jumpArcEnds = 100;
    CharacterDistance opponentDistance = CharacterDistance::Any;
    int proximityRangeBegins = 0;
    int proximityRangeEnds = 100;
    bool movingForward = true;
    bool movingBack = true;
    bool standBy = true;
    bool blocking = false;
    bool stunned = false;

    KORDO_FIELDS(possibleState, jumpArc, jumpArcBegins, jumpArcEnds, opponentDistance, proximityRangeBegins,
                 proximityRangeEnds, movingForward, movingBack, standBy, blocking, stunned)
};

/// An empty list accepts everything; otherwise one of its entries must match.
struct PlayerConditions {
    std::vector<BasicMoveReference> basicMoveLimitation;
    std::vector<PossibleMoveStates> possibleMoveStates;

    // For editing tools; play ignores them.
    bool basicMovesToggle = false;
    bool statesToggle = false;

    KORDO_FIELDS(basicMoveLimitation, possibleMoveStates, basicMovesToggle, statesToggle)
};

/// A pull towards a point. As part of a hit, it brings a body part of each fighter together.
struct PullIn {
    int speed = 50;
    bool forceStand = true;
    BodyPart characterBodyPart = BodyPart::none;
    BodyPart enemyBodyPart = BodyPart::none;
    float targetDistance = 0.5f;
    Vector3 position{0};

    KORDO_FIELDS(speed, forceStand, characterBodyPart, enemyBodyPart, targetDistance, position)
};
