/// The spawned objects in a snapshot. A restore neither makes nor destroys any: it marks those that came later as
/// obsolete, for the frames that are simulated again to take up, or else to be cleared away.
#pragma once

#include <vector>

#include "netcode/rollback/object_record.h"

struct RRollback_ObjStackData {
    SwitchRecord Obj;
    Handle<SceneObject> parent;
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
};

struct SpawnSnapshot {
    int NowStackNo = 0;
    std::vector<RRollback_ObjStackData> AllObjStack;

    void Save();
    void Restore() const;
};

/// Destroys the first registered object that no restore can bring back. False when there is none.
bool RetireOneSpawnedObject(bool isPredicting);
