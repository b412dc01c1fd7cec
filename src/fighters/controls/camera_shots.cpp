/// A move's camera shots. All three kinds advance with the fight's step.
#include "core/battle_flow.h"
#include "fighters/camera_script.h"
#include "fighters/controls/timeline.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/projectiles/spawned_objects.h"
#include "platform/animation/clip_player.h"

namespace {

constexpr const char* CarrierClip = "cam";

// Four flags change together: the global one, the physics of both fighters and the camera script's
// cinematicFreeze. HitUnpause returns early while cinematicFreeze is set, so a hit pause that runs
// out during a freezing shot does not set the fighter moving again.
void SetFightFrozen(ControlsScript& fighter, bool frozen) {
    Kordo::freezePhysics = frozen;
    fighter.Physics().state.freeze = frozen;
    fighter.opPhysicsScript->state.freeze = frozen;
    fighter.cameraScript->state.cinematicFreeze = frozen;
}

// Seconds of fight time the shot lasts. An AnimationFile shot takes its length from the clip: a 2
// second clip at speed 0.5 lasts 4 seconds. Without a clip, or at speed 0, which would divide by
// zero, the shot's own duration counts.
float DurationOf(const CameraMovement& shot) {
    if (shot.cinematicType != CinematicType::AnimationFile || !shot.animationClip || shot.camAnimationSpeed == 0) {
        return shot.duration;
    }
    return shot.animationClip->length / shot.camAnimationSpeed;
}

/// Where the shot's clip has the camera's carrier at the shot's time.
CameraScript::Pose SampleCarrier(ControlsScript& fighter, const CameraMovement& shot) {
    if (!fighter.cameraParent) {
        fighter.cameraParent = SceneObject::Create("Camera Parent", &fighter.Object());
        // The player stays disabled because the pose comes from Play and Sample below, at a time
        // taken from the shot.
        fighter.cameraParent->Add<ClipPlayer>()->SetEnabled(false);
    }
    SceneObject& carrier = *fighter.cameraParent;
    // The carrier is kept from shot to shot, so its place is reset on each call. Otherwise a shot
    // without a clip would inherit the pose the last one left behind.
    carrier.SetLocalPlace(shot.gameObjectPosition, Quaternion(1, 0, 0, 0), Vector3(1));
    if (shot.animationClip) {
        ClipPlayer& player = *carrier.Get<ClipPlayer>();
        // Shot time is scaled into clip time: 0.5 seconds into a shot at speed 2 samples the clip
        // at 1 second.
        player.Play(player.AddClip(shot.animationClip, CarrierClip), shot.state.time * shot.camAnimationSpeed);
        player.Sample();
    }
    return {carrier.LocalPosition(), carrier.LocalRotation()};
}

/// Poses the clips of a Prefab shot's object at the shot's time.
void PoseEmulatedCam(const SceneObject& emulatedCam, float seconds) {
    for (ClipPlayer* player : emulatedCam.GetAllInChildren<ClipPlayer>()) {
        // Keeps to the clip that is already playing, and falls back to clip 0 when none is.
        const int clip = player->IsPlaying() ? player->state.current : 0;
        player->SetEnabled(false);
        if (player->Play(clip, seconds)) player->Sample();
    }
}

// Runs once per shot, on the step that casts it. Both fighters get their animation speed and the
// freeze before the camera is touched, whichever kind of shot it is.
void StartShot(ControlsScript& fighter, const CameraMovement& shot) {
    fighter.PausePlayAnimation(true, shot.myAnimationSpeed * Percent);
    fighter.opControlsScript->PausePlayAnimation(true, shot.opAnimationSpeed * Percent);
    SetFightFrozen(fighter, shot.freezePhysics);

    CameraScript& camera = *fighter.cameraScript;
    const std::string& owner = fighter.Object().name;
    switch (shot.cinematicType) {
        case CinematicType::Prefab:
            camera.SetCameraOwner(owner);
            // The state holds a single emulated camera, so the earlier object is destroyed before
            // its pointer is overwritten.
            fighter.DestroyObj(fighter.state.emulatedCam);
            fighter.state.emulatedCam =
                SpawnedObjects::Spawn(shot.prefab, fighter.playerNum, fighter.TPosition(), Quaternion(1, 0, 0, 0));
            break;
        case CinematicType::AnimationFile:
            camera.Follow(fighter.Object(), SampleCarrier(fighter, shot));
            camera.MoveCameraToLocation(shot.position, shot.rotation, shot.fieldOfView, shot.blendSpeed, owner);
            break;
        case CinematicType::CameraEditor: {
            // Pitch is kept while yaw and roll follow the fighter's facing, so one authored shot
            // serves both sides. With Facing() at -1, (10, 30, 5) becomes (10, -30, -5).
            const Vector3 rotation = shot.rotation * Vector3(1, fighter.Facing(), fighter.Facing());
            camera.Follow(fighter.Object(), {});
            camera.MoveCameraToLocation(fighter.InFacing(shot.position), rotation, shot.fieldOfView, shot.camSpeed,
                                        owner);
            break;
        }
    }
}

void AdvanceShot(ControlsScript& fighter, CameraMovement& shot) {
    shot.state.time += Time::FixedStep();
    CameraScript& camera = *fighter.cameraScript;
    // If the other fighter has taken the camera since, this shot still counts its time but no
    // longer moves the view.
    if (shot.cinematicType == CinematicType::AnimationFile && camera.GetCameraOwner() == fighter.Object().name) {
        camera.Follow(fighter.Object(), SampleCarrier(fighter, shot));
    } else if (shot.cinematicType == CinematicType::Prefab && fighter.state.emulatedCam) {
        PoseEmulatedCam(*fighter.state.emulatedCam, shot.state.time);
    }
    if (shot.state.time < DurationOf(shot)) return;
    shot.state.over = true;
    // ReleaseCam tests the owner itself, so a shot that lost the camera ends without disturbing
    // the one that has it.
    if (Kordo::freeCamera) fighter.ReleaseCam();
}

}  // namespace

// A shot goes from waiting to casted to over. The step that starts it does not advance it, so its
// time first moves on the following step. Comparing with >= still starts the shot when its exact
// casting frame was passed over.
void StepCameraShots(ControlsScript& fighter, MoveInfo& move) {
    for (CameraMovement& shot : move.cameraMovements) {
        if (shot.state.over) continue;
        if (shot.state.casted) {
            AdvanceShot(fighter, shot);
        } else if (move.state.currentFrame >= shot.castingFrame) {
            shot.state.casted = true;
            StartShot(fighter, shot);
        }
    }
}

void ControlsScript::ReleaseCam() {
    if (cameraScript->GetCameraOwner() != Object().name) return;
    // With this option nothing below is undone after the outro: the view, the animation speeds and
    // the freeze all stay as they are.
    if (state.outroPlayed && Rules().roundOptions.freezeCamAfterOutro) return;
    DestroyObj(state.emulatedCam);
    // AdvanceShot tests this pointer before posing the object, so it must not outlast it.
    state.emulatedCam = nullptr;
    MoveSet().RestoreAnimationSpeed();
    opControlsScript->MoveSet().RestoreAnimationSpeed();
    cameraScript->ReleaseCam();
    SetFightFrozen(*this, false);
}
