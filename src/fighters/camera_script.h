/// Drives the main camera in a fight: it frames both fighters, or eases to a move's shot. It is stepped with the
/// fight, because projectiles and wall bounces depend on where it is.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"

class Camera;

class CameraScript : public Component {
public:
    /// A place in space, without scale.
    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        KORDO_FIELDS(position, rotation)
    };

    /// Everything a frame can change, but for the main camera's place and field of view and the player light. The
    /// camera is never given a parent: it follows `anchor` by calculation, and so outlives the fighters.
    struct State {
        /// Stops the camera for good.
        bool killCamMove = false;
        /// The shot has frozen the fight.
        bool cinematicFreeze = false;
        Vector3 currentLookAtPosition{0};
        float movementSpeed = 0;
        float rotationSpeed = 0;

        // The shot. Its target is relative to the carrier, which is relative to the anchor.
        Vector3 targetPosition{0};
        Quaternion targetRotation{1, 0, 0, 0};
        float targetFieldOfView = 0;
        float freeCameraSpeed = 0;
        /// The name of the fighter's object; empty without a shot.
        std::string lastOwner;
        Handle<SceneObject> anchor;
        Pose carrier;
        /// Where the carrier was in the world when the camera last moved.
        Pose lastCarrierInWorld;

        KORDO_STATE_FIELDS(killCamMove, cinematicFreeze, currentLookAtPosition, movementSpeed, rotationSpeed,
                           targetPosition, targetRotation, targetFieldOfView, freeCameraSpeed, lastOwner, anchor,
                           carrier, lastCarrierInWorld)
    } state;

    /// Lit during shots.
    Handle<SceneObject> playerLight;
    Handle<SceneObject> player1;
    Handle<SceneObject> player2;
    Handle<Camera> mainCamera;
    /// The distance between the fighters at which the camera rests at its initial depth.
    float standardDistance = 0;

    void Init();
    void ResetCam();
    void DoFixedUpdate();

    /// Starts a shot. The target is in the world, unless Follow gave the camera something to be relative to.
    void MoveCameraToLocation(Vector3 targetPos, Vector3 targetRot, float targetFOV, float speed, std::string owner);
    /// Until the camera is released, it moves with a carrier at that pose from `anchor`.
    void Follow(SceneObject& anchor, const Pose& carrier);
    void ReleaseCam();
    void DisableCam();
    void OverrideSpeed(float newMovement, float newRotation);
    void RestoreSpeed();
    void SetCameraOwner(std::string owner) { state.lastOwner = std::move(owner); }
    const std::string& GetCameraOwner() const { return state.lastOwner; }

    /// The main camera's place; zero when there is none.
    Vector3 CameraPosition() const;
    /// Jolts the camera, which eases back by itself.
    void Displace(Vector3 offset);

    /// The point's offset from `origin`, along origin's own axes.
    static Vector3 GetRelativePosition(const SceneObject& origin, Vector3 position);
    /// One step from A towards B at that speed.
    static Vector3 LerpByDistance(Vector3 A, Vector3 B, float speed);

private:
    Pose CarrierInWorld() const;
    void StepShot();
    void FrameFighters();
    void SetPlayerLight(bool on);
};
