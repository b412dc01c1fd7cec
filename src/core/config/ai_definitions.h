/// The scales by which the computer opponent turns numbers into words such as "close" or "weak".
#pragma once

#include <array>

#include "core/config/fight_options.h"
#include "platform/base/fields.h"

/// Fractions of life.
struct DamageDefinitions {
    // A rising scale: by default 0.05 stands for a twentieth of life and 0.25 for a quarter.
    float veryWeak = 0.05f;
    float weak = 0.1f;
    float medium = 0.15f;
    float strong = 0.2f;
    float veryStrong = 0.25f;
    KORDO_FIELDS(veryWeak, weak, medium, strong, veryStrong)
};

// Scores from 0 for the worst option to 1 for the best. The defaults rise by 0.15 up to desirable
// and by 0.2 from there.
struct DesirabilityDefinitions {
    float theWorstOption = 0;
    float veryUndesirable = 0.15f;
    float undesirable = 0.3f;
    float notBad = 0.45f;
    float desirable = 0.6f;
    float veryDesirable = 0.8f;
    float theBestOption = 1;
    KORDO_FIELDS(theWorstOption, veryUndesirable, undesirable, notBad, desirable, veryDesirable, theBestOption)

    /// In the order of AIDesirability.
    std::array<float, 7> Scores() const {
        // The position is the meaning: index 3 gives notBad, 0.45 by default. A new level needs a
        // place here, a larger array and a matching enumerator.
        return {theWorstOption, veryUndesirable, undesirable, notBad, desirable, veryDesirable, theBestOption};
    }
};

/// Fractions of life.
struct HealthDefinitions {
    // Runs downwards, from full life at 1 to none at 0, unlike the damage scale.
    float healthy = 1;
    float scratched = 0.9f;
    float lightlyWounded = 0.8f;
    float moderatelyWounded = 0.6f;
    float seriouslyWounded = 0.4f;
    float criticallyWounded = 0.2f;
    float almostDead = 0.1f;
    float dead = 0;
    KORDO_FIELDS(healthy, scratched, lightlyWounded, moderatelyWounded, seriouslyWounded, criticallyWounded, almostDead,
                 dead)
};

// Not fractions: the defaults go from 0.5 up to 7.
struct SpeedDefinitions {
    float verySlow = 0.5f;
    float slow = 1;
    float normal = 3;
    float fast = 5;
    float veryFast = 7;
    KORDO_FIELDS(verySlow, slow, normal, fast, veryFast)
};

// Gathers the five scales in one value. A scale added here also has to be named in the field list
// below.
struct AIDefinitions {
    DamageDefinitions damage;
    DistanceDefinitions distance;
    DesirabilityDefinitions desirability;
    HealthDefinitions health;
    SpeedDefinitions speed;
    KORDO_FIELDS(damage, distance, desirability, health, speed)
};
