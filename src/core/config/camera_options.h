/// The fight camera's settings, and the shots with which a move takes it over.
#pragma once

#include "platform/base/enum.h"
#include "platform/content/asset.h"
#include "platform/math/vector.h"
#include "platform/scene/template.h"

class AnimationClip;

struct CameraOptions {
    /// From the fighters' midpoint; z is the depth while they stand as far apart as at the start.
    Vector3 initialDistance{0};
    /// Euler degrees.
    Vector3 initialRotation{0};
    float initialFieldOfView = 0;
    bool followJumpingCharacter = false;
    /// Easing rate of position, field of view and rotation.
    float movementSpeed = 15;
    /// The nearest and the farthest depth.
    float minZoom = 38;
    float maxZoom = 54;
    /// How far apart the fighters can get.
    float maxDistance = 22;
    /// How far beyond the camera's edge a projectile lives.
    float ProjectileBoundary = 0;
    bool enableLookAt = false;
    /// Easing rate of the look-at point.
    float rotationSpeed = 20;
    float heightOffSet = 4;
    /// The look-at point, from the fighters' midpoint.
    Vector3 rotationOffSet{0, 4, 0};

    KORDO_FIELDS(initialDistance, initialRotation, initialFieldOfView, followJumpingCharacter, movementSpeed, minZoom,
                 maxZoom, maxDistance, ProjectileBoundary, enableLookAt, rotationSpeed, heightOffSet, rotationOffSet)
};

KORDO_ENUM(CinematicType, CameraEditor, AnimationFile, Prefab);

/// One camera shot of a move.
struct CameraMovement {
    CinematicType cinematicType = CinematicType::CameraEditor;
    /// Moves the camera's carrier in an AnimationFile shot.
    Ref<AnimationClip> animationClip;
    /// Brings a camera of its own in a Prefab shot.
    Template<> prefab;
    float camAnimationSpeed = 1;
    float blendSpeed = 100;
    /// Where the carrier stands, from the fighter.
    Vector3 gameObjectPosition{0};
    /// From the fighter, written for one who faces +x; in an AnimationFile shot, from the carrier.
    Vector3 position{0};
    Vector3 rotation{0};
    int castingFrame = 0;
    /// Seconds. An AnimationFile shot lasts as long as its clip.
    float duration = 0;
    float fieldOfView = 0;
    float camSpeed = 2;
    bool freezePhysics = false;
    /// Both fighters' animation speeds during the shot, in percent.
    float myAnimationSpeed = 100;
    float opAnimationSpeed = 100;
    bool previewToggle = false;
    float startTime = 0;

    struct State {
        bool casted = false;
        bool over = false;
        float time = 0;
        KORDO_STATE_FIELDS(casted, over, time)
    } state;

    KORDO_FIELDS(cinematicType, animationClip, prefab, camAnimationSpeed, blendSpeed, gameObjectPosition, position,
                 rotation, castingFrame, duration, fieldOfView, camSpeed, freezePhysics, myAnimationSpeed,
                 opAnimationSpeed, previewToggle, startTime)
};
