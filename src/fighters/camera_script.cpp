/*
 * Moves the main camera one fixed step at a time, in one of two modes chosen by Kordo::freeCamera.
 * Normally FrameFighters eases it towards a place worked out from both fighters.
 * MoveCameraToLocation switches to a shot, which StepShot eases towards its target, relative to a
 * carrier if Follow set one, until ReleaseCam switches back. Both modes start from the camera's
 * actual place, so changes of mode and jolts from Displace blend out without extra bookkeeping.
 */
#include "fighters/camera_script.h"

#include "core/battle_flow.h"
#include "fighters/fight_rules.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"

namespace {

/// How far inside the stage's ends the camera stops.
constexpr float StageEndMargin = 8;
constexpr float ShotEasingFactor = 1.8f;
/// Rotations whose dot product is within this of 1 count as the same.
constexpr float SameRotationTolerance = 1e-6f;

bool IsSameRotation(Quaternion a, Quaternion b) { return Math::Abs(glm::dot(a, b)) > 1 - SameRotationTolerance; }

}  // namespace

void CameraScript::Init() {
    playerLight = SceneObject::Find("Player Light");
    player1 = SceneObject::Find("Player1");
    player2 = SceneObject::Find("Player2");
    mainCamera = Camera::Main();
    if (!mainCamera) Log::Error("The stage has no main camera");
    ResetCam();
    // The fighters go to their start positions only after this.
    standardDistance = Math::Abs(Rules().roundOptions.p2XPosition - Rules().roundOptions.p1XPosition);
    RestoreSpeed();
    Kordo::freeCamera = false;
}

void CameraScript::ResetCam() {
    if (!mainCamera) return;
    const CameraOptions& options = Rules().cameraOptions;
    mainCamera->Object().SetPosition(options.initialDistance);
    mainCamera->Object().SetLocalRotation(Math::Euler(options.initialRotation));
    mainCamera->fieldOfView = options.initialFieldOfView;
    // The same sum as in FrameFighters, for a midpoint at the origin.
    state.currentLookAtPosition = options.rotationOffSet;
}

void CameraScript::DoFixedUpdate() {
    // killCamMove stops shots as well as framing.
    if (!player1 || !player2 || !mainCamera || state.killCamMove) return;
    if (Kordo::freeCamera) {
        StepShot();
    } else {
        FrameFighters();
    }
}

CameraScript::Pose CameraScript::CarrierInWorld() const {
    if (!state.anchor) return {};
    // The carrier's offset is added along the world's axes and the anchor's rotation is not used,
    // so an anchor that turns on the spot does not swing the camera. Without an anchor the
    // identity pose makes the shot's target a place in the world.
    return {state.anchor->Position() + state.carrier.position, state.carrier.rotation};
}

void CameraScript::StepShot() {
    // The share of the remaining way covered in this step: at 1/60 s and speed 10 it is 0.3, so
    // the camera slows down as it gets near.
    const float factor = Time::FixedStep() * state.freeCameraSpeed * ShotEasingFactor;
    SceneObject& camera = mainCamera->Object();
    mainCamera->fieldOfView = Math::Lerp(mainCamera->fieldOfView, state.targetFieldOfView, factor);

    // The camera is taken into the space of the carrier's previous pose, eased there, and put back
    // with the present pose, so it follows the carrier without lag. With no rotation, a carrier
    // going from x 10 to 11, a camera at 12, a target of 6 and a factor of 0.5, the offset goes
    // from 2 to 4 and the camera lands at 15.
    const Pose& before = state.lastCarrierInWorld;
    const Quaternion toCarrier = glm::conjugate(before.rotation);
    const Vector3 position =
        Math::Lerp(toCarrier * (camera.Position() - before.position), state.targetPosition, factor);
    const Quaternion rotation = Math::Slerp(toCarrier * camera.LocalRotation(), state.targetRotation, factor);

    const Pose carrier = CarrierInWorld();
    camera.SetPosition(carrier.position + carrier.rotation * position);
    camera.SetLocalRotation(carrier.rotation * rotation);
    state.lastCarrierInWorld = carrier;
}

void CameraScript::FrameFighters() {
    const CameraOptions& options = Rules().cameraOptions;
    const StageOptions& stage = *Rules().selectedStage;
    const float step = Time::FixedStep();
    const Vector3 first = player1->Position();
    const Vector3 second = player2->Position();
    const Vector3 midpoint = (first + second) / 2.0f;

    Vector3 target = midpoint + options.initialDistance;
    // Raises the midpoint to the higher fighter: at heights 0 and 4 the midpoint is 2, and adding
    // 2 gives 4.
    if (options.followJumpingCharacter) target.y += Math::Abs(first.y - second.y) / 2;
    target.x = Math::Clamp(target.x, stage.leftBoundary + StageEndMargin, stage.rightBoundary - StageEndMargin);
    // The camera backs off by as much as the fighters are further apart than standardDistance.
    // With an initial z of -20, a standard distance of 10 and fighters 14 apart, z becomes -24.
    // The zoom limits are negated, so maxZoom gives the lower bound.
    target.z = Math::Clamp(options.initialDistance.z - Math::Distance(first, second) + standardDistance,
                           -options.maxZoom, -options.minZoom);

    SceneObject& camera = mainCamera->Object();
    const float easing = step * state.movementSpeed;
    mainCamera->fieldOfView = Math::Lerp(mainCamera->fieldOfView, options.initialFieldOfView, easing);
    camera.SetPosition(Math::Lerp(camera.Position(), target, easing));

    const Quaternion resting = Math::Euler(options.initialRotation);
    camera.SetLocalRotation(Math::Slerp(camera.LocalRotation(), resting, step * options.movementSpeed));
    // Tested before LookAt below turns the camera again. MoveCameraToLocation clears the flag, so
    // it stays false after a shot until the camera has turned back.
    if (IsSameRotation(camera.LocalRotation(), resting)) Kordo::normalizedCam = true;
    // ReleaseCam leaves the light on; the first framing step after a shot puts it out.
    SetPlayerLight(false);

    if (options.enableLookAt) {
        state.currentLookAtPosition =
            Math::Lerp(state.currentLookAtPosition, midpoint + options.rotationOffSet, step * state.rotationSpeed);
        camera.LookAt(state.currentLookAtPosition);
    }
}

void CameraScript::SetPlayerLight(bool on) {
    Light* light = playerLight ? playerLight->Get<Light>() : nullptr;
    if (light) light->SetEnabled(on);
}

void CameraScript::MoveCameraToLocation(Vector3 targetPos, Vector3 targetRot, float targetFOV, float speed,
                                        std::string owner) {
    state.targetFieldOfView = targetFOV;
    state.targetPosition = targetPos;
    state.targetRotation = Math::Euler(targetRot);
    state.freeCameraSpeed = speed;
    state.lastOwner = std::move(owner);
    // A new shot starts from where the camera is, whatever carried it there.
    state.lastCarrierInWorld = CarrierInWorld();
    Kordo::freeCamera = true;
    Kordo::normalizedCam = false;
    SetPlayerLight(true);
    Kordo::StopShake();
}

// Call this before MoveCameraToLocation, which records the carrier's pose as the starting point.
// If the carrier is changed in the middle of a shot, the next step shifts the camera by the whole
// difference.
void CameraScript::Follow(SceneObject& anchor, const Pose& carrier) {
    state.anchor = &anchor;
    state.carrier = carrier;
}

void CameraScript::ReleaseCam() {
    if (mainCamera) mainCamera->SetEnabled(true);
    state.cinematicFreeze = false;
    state.lastOwner.clear();
    // Without this the next shot would still be relative to the old anchor.
    state.anchor = nullptr;
    Kordo::freeCamera = false;
}

void CameraScript::DisableCam() {
    // The camera's place is still stepped while it is disabled.
    if (mainCamera) mainCamera->SetEnabled(false);
}

// Holds until RestoreSpeed, as ReleaseCam does not reset it. Shots use freeCameraSpeed instead.
void CameraScript::OverrideSpeed(float newMovement, float newRotation) {
    state.movementSpeed = newMovement;
    state.rotationSpeed = newRotation;
}

void CameraScript::RestoreSpeed() {
    OverrideSpeed(Rules().cameraOptions.movementSpeed, Rules().cameraOptions.rotationSpeed);
}

Vector3 CameraScript::CameraPosition() const { return mainCamera ? mainCamera->Object().Position() : Vector3(0); }

void CameraScript::Displace(Vector3 offset) {
    if (mainCamera) mainCamera->Object().SetPosition(CameraPosition() + offset);
}

Vector3 CameraScript::GetRelativePosition(const SceneObject& origin, Vector3 position) {
    const Vector3 offset = position - origin.Position();
    // Projects onto the axes, so the origin's scale plays no part. If its right is (0, 0, -1), a
    // point 3 further along world z gets x = -3.
    return {glm::dot(offset, origin.Right()), glm::dot(offset, origin.Up()), glm::dot(offset, origin.Forward())};
}

Vector3 CameraScript::LerpByDistance(Vector3 A, Vector3 B, float speed) {
    // Covers a fixed length, not a share of the way: speed 6 at 1/60 s moves 0.1. The length is
    // not cut short at B.
    return A + Math::Normalized(B - A) * speed * Time::FixedStep();
}
