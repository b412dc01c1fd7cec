/*
 * Spawns and retires the objects of a fight so that a frame which is simulated again gets back the
 * objects it made the first time. Spawn first asks GetAndAddNowStack, which draws the next number
 * and looks for an object under it; if there is none, Spawn instantiates one and AddAllStackObj
 * registers it under that same number. The look-up must therefore come before the registration.
 * DestroyObject hides objects under rollback and destroys them otherwise, and Clear empties the
 * lists and restarts the numbers.
 */
#include "fighters/projectiles/spawned_objects.h"

#include <utility>

#include "core/delayed_actions.h"
#include "core/seams/frame_loop_status.h"
#include "fighters/controls_script.h"
#include "fighters/projectiles/obj_stack_data.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "platform/scene/instantiate.h"

namespace SpawnedObjects {
namespace {

/// Keeps the two players' keys apart.
constexpr int KeysPerPlayer = 1000000;

/// What was spawned without rollback, so that the start of a round finds it too.
std::vector<Handle<SceneObject>> unregistered;

bool UsesRollback() { return Kordo::FrameLoop().IsUseRollback(); }

// Number 37 of player 2 gets key 2000037. The keys stay apart as long as fewer than a million
// numbers are drawn before Clear restarts them.
int KeyFor(int playerNo) { return NowStackNo + playerNo * KeysPerPlayer; }

/// Whether the object came from that template in the frame that is now being simulated again.
bool IsSameSpawn(const SceneObject& object, const SceneObject& original) {
    // The number alone is not proof: a frame that runs differently the second time may ask for
    // another template under it. So the name must fit and the object must have been registered in
    // this very frame.
    const auto* marker = object.Get<RObjStackData>();
    const bool isCopy = object.name == original.name || object.name == original.name + "(Clone)";
    return isCopy && marker && marker->frame == Kordo::FrameLoop().NowApplyFrame();
}

void Revive(SceneObject& object, const SceneObject& original, Vector3 position, Quaternion rotation) {
    ControlsScript::HandleOrrinParticleMirror(-1, &object);
    // The parent goes first, so that the local place set next is also the place in the world.
    object.SetParent(nullptr);
    object.SetLocalPlace(position, rotation, original.LocalScale());
    object.SetActive(true);
}

void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

SceneObject* Spawn(const SceneObject* original, int playerNo, Vector3 position, Quaternion rotation) {
    if (!original) return nullptr;
    if (SceneObject* revived = GetAndAddNowStack(*original, playerNo, position, rotation)) return revived;
    SceneObject* spawned = Instantiate(original, position, rotation);
    if (UsesRollback()) {
        AddAllStackObj(*spawned, playerNo);
    } else {
        // Handles whose objects are gone are dropped before each addition, which keeps the list
        // from growing through a long round.
        std::erase(unregistered, nullptr);
        unregistered.emplace_back(spawned);
    }
    return spawned;
}

SceneObject* Spawn(const SceneObject* original, int playerNo) {
    return original ? Spawn(original, playerNo, original->Position(), original->Rotation()) : nullptr;
}

SceneObject* GetAndAddNowStack(const SceneObject& OrgObj, int aPlayerNo, Vector3 position, Quaternion rotation) {
    if (!UsesRollback()) return nullptr;
    // Raised even when nothing is found, because AddAllStackObj then files the new object under
    // this number. Skipping it on a miss would shift the numbers of later spawns.
    ++NowStackNo;
    const auto entry = DictAllObjStack.find(KeyFor(aPlayerNo));
    SceneObject* object = entry == DictAllObjStack.end() ? nullptr : entry->second.Get();
    if (!object || object->IsBeingDestroyed()) return nullptr;
    // An object left from a different spawn is destroyed, since the new one is about to take over
    // its key.
    if (!IsSameSpawn(*object, OrgObj)) {
        Discard(*object);
        return nullptr;
    }
    Revive(*object, OrgObj, position, rotation);
    // Retirement took the object out of `AllObjStack` and changed its marker, so a revived one has
    // to be registered again.
    AddAllStackObj(*object, aPlayerNo);
    return object;
}

SceneObject* GetAndAddNowStack(const SceneObject& OrgObj, int aPlayerNo) {
    return GetAndAddNowStack(OrgObj, aPlayerNo, OrgObj.Position(), OrgObj.Rotation());
}

void AddAllStackObj(SceneObject& aObj, int aPlayerNo) {
    if (!UsesRollback()) return;
    auto* marker = aObj.GetOrAdd<RObjStackData>();
    marker->Data = RObjStackData::Live;
    marker->frame = Kordo::FrameLoop().NowApplyFrame();
    AllObjStack.emplace_back(&aObj);
    DictAllObjStack[KeyFor(aPlayerNo)] = &aObj;
}

void DestroyObject(SceneObject* aObj) {
    if (!aObj) return;
    // A projectile's callbacks run before the object is hidden or destroyed, so they still find it
    // in place.
    if (auto* projectile = aObj->Get<ProjectileMoveScript>()) DoOnDestroy(*projectile);
    std::erase(AllObjStack, aObj);
    if (!UsesRollback()) return Discard(*aObj);
    auto* marker = aObj->Get<RObjStackData>();
    // Only the bits in `Held` survive. The object stays in `DictAllObjStack`, where a later
    // look-up can find it.
    if (marker && marker->Data) *marker->Data &= RObjStackData::Held;
    aObj->SetActive(false);
}

void DestroyObjectAfter(SceneObject* aObj, float seconds, bool isFreeze) {
    if (aObj) Kordo::DelaySynchronizedAction({aObj, [aObj] { DestroyObject(aObj); }}, seconds, isFreeze);
}

void DoOnDestroy(ProjectileMoveScript& aProjectileObj) {
    // The flag is set before the callbacks run, so a callback that retires the same projectile
    // again returns here instead of looping.
    if (std::exchange(aProjectileObj.state.isRetired, true)) return;
    for (const Action& callback : aProjectileObj.GetThisObjectOnDestroy()) callback();

    const Projectile& data = aProjectileObj.data;
    if (!data.EnableCountLimit || !data.CountOnDestory || !aProjectileObj.myControlsScript) return;
    auto& counters = aProjectileObj.myControlsScript->state.DynamicCountSet;
    // A counter that does not exist under this name is left out rather than created.
    if (const auto counter = counters.find(data.CountName); counter != counters.end()) counter->second.Set(1);
}

void Clear() {
    // The lists are emptied before the loop because DestroyObject erases from `AllObjStack`, which
    // would upset a loop running over it.
    for (const auto& live : {std::exchange(AllObjStack, {}), std::exchange(unregistered, {})}) {
        for (SceneObject* object : live) {
            if (!object) continue;
            DestroyObject(object);
            Discard(*object);
        }
    }
    // Objects that were retired under rollback are only hidden and are no longer in `AllObjStack`;
    // this pass finds them.
    for (const auto& entry : std::exchange(DictAllObjStack, {})) {
        if (entry.second) Discard(*entry.second);
    }
    NowStackNo = 0;
}

}  // namespace SpawnedObjects
