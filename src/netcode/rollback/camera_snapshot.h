/// The cameras in a snapshot.
#pragma once

#include "fighters/camera_script.h"
#include "netcode/rollback/object_record.h"

/// The fight camera and the main camera that it moves: projectiles and wall bounces depend on where that is.
struct RRollback_CameraScriptData {
    CameraScript::State state;
    PlaceRecord place;
    float fieldOfView = 0;
    bool playerLight_enabled = false;
    KORDO_FIELDS(state, place, fieldOfView, playerLight_enabled)

    void Save(const CameraScript& script);
    void Restore(CameraScript& script) const;
};

/// The grey-scale shot, in which the main camera draws the stage and its child the fighters.
struct GrayShotRecord {
    bool Gray_enabled = false;
    LayerMask MainCamera_cullingMask;
    bool Camera_enabled = false;
    float Camera_fieldOfView = 0;

    void Save(const Camera& mainCamera);
    void Restore(Camera& mainCamera) const;
};
