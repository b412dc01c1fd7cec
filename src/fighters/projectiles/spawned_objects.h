/// The registry of objects that a fight spawns: projectiles and effects.
///
/// Under rollback every spawn gets a number that depends only on the order of spawns, so that a frame which is
/// simulated again finds the object that it spawned before. Retired objects are then only hidden, for a restore to
/// bring back. Without rollback, spawning and retiring are plain instantiation and destruction.
#pragma once

#include <map>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/template.h"

class ProjectileMoveScript;

namespace SpawnedObjects {

/// Raised by every look-up.
inline int NowStackNo = 0;
/// The registered objects that are not retired.
inline std::vector<Handle<SceneObject>> AllObjStack;
/// Every registered object, by spawn number and player.
inline std::map<int, Handle<SceneObject>> DictAllObjStack;

/// The way to spawn: takes the object back from the registry, or else instantiates and registers it. It lasts until
/// it is retired or a round starts; what must outlast rounds is made with Instantiate. Null for no template.
SceneObject* Spawn(const SceneObject* original, int playerNo, Vector3 position, Quaternion rotation);
/// The same at the template's own place.
SceneObject* Spawn(const SceneObject* original, int playerNo);

/// The object that this very spawn made when the frame was simulated before, revived; or null.
SceneObject* GetAndAddNowStack(const SceneObject& OrgObj, int aPlayerNo, Vector3 position, Quaternion rotation);
SceneObject* GetAndAddNowStack(const SceneObject& OrgObj, int aPlayerNo);
/// Registers a new object under the number of the last look-up.
void AddAllStackObj(SceneObject& aObj, int aPlayerNo);

/// Retires the object. Nothing happens for none, or for one that is retired already.
void DestroyObject(SceneObject* aObj);
/// The same after that many seconds of simulated frames; 0 means in the next one.
void DestroyObjectAfter(SceneObject* aObj, float seconds, bool isFreeze = false);
/// Ends a projectile's status effects and gives its use back, once.
void DoOnDestroy(ProjectileMoveScript& aProjectileObj);
inline void DoAllStackObjParticle(float /*AddTime*/) {}

/// The start of a round: retires and destroys everything that was spawned, with or without rollback.
void Clear();

}  // namespace SpawnedObjects
