/*
 * Records the spawned objects in play, brings them back, and destroys those no longer needed. The
 * marker on each object links the three steps: Save adds the Held bit, Restore empties the markers
 * of the registry and sets revived ones to Live, and RetireOneSpawnedObject picks objects by what
 * their marker says.
 */
#include "netcode/rollback/spawn_snapshot.h"

#include <algorithm>

#include "fighters/effects/auto_rotate.h"
#include "fighters/projectiles/obj_stack_data.h"
#include "fighters/projectiles/spawned_objects.h"

namespace {

RObjStackData* MarkerOf(const SceneObject* object) { return object ? object->Get<RObjStackData>() : nullptr; }

void Revive(const RRollback_ObjStackData& saved) {
    SceneObject* object = saved.Obj.object;
    if (!object) return;
    // The parent must be right before the position is set, because the saved position is local to
    // it.
    if (object->Parent() != saved.parent) object->SetParent(saved.parent, false);
    object->SetLocalPosition(saved.Position);
    // An object with AutoRotate keeps its live rotation.
    if (!object->Get<AutoRotate>()) object->SetLocalRotation(saved.Rotation);
    saved.Obj.Restore();
    if (RObjStackData* marker = MarkerOf(object)) marker->Data = RObjStackData::Live;
    SpawnedObjects::AllObjStack.emplace_back(object);
}

}  // namespace

void SpawnSnapshot::Save() {
    NowStackNo = SpawnedObjects::NowStackNo;
    AllObjStack.clear();
    for (SceneObject* object : SpawnedObjects::AllObjStack) {
        RObjStackData* marker = MarkerOf(object);
        if (!marker) continue;
        marker->Data = marker->Data.value_or(0) | RObjStackData::Held;
        AllObjStack.push_back(
            {SwitchRecord::Of(object), object->Parent(), object->LocalPosition(), object->LocalRotation()});
    }
}

void SpawnSnapshot::Restore() const {
    SpawnedObjects::NowStackNo = NowStackNo;
    // Emptying each marker first means that objects absent from the snapshot stay empty, which
    // makes them ready to be retired.
    for (const auto& [key, object] : SpawnedObjects::DictAllObjStack) {
        if (RObjStackData* marker = MarkerOf(object)) marker->Data.reset();
    }
    SpawnedObjects::AllObjStack.clear();
    for (const RRollback_ObjStackData& saved : AllObjStack) Revive(saved);
}

bool RetireOneSpawnedObject(bool isPredicting) {
    auto& registry = SpawnedObjects::DictAllObjStack;
    const auto spent = std::find_if(registry.begin(), registry.end(), [isPredicting](const auto& entry) {
        const RObjStackData* marker = MarkerOf(entry.second);
        // An empty marker is spent at once, but a zero one only outside prediction. An entry
        // without an object or marker also counts as spent.
        return !marker || !marker->Data || (marker->Data == 0 && !isPredicting);
    });
    if (spent == registry.end()) return false;
    if (spent->second) spent->second->Destroy();
    registry.erase(spent);
    return true;
}
