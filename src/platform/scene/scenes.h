/// Scenes and their loads. Loads are deferred to the start of the next frame and work while paused.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"

/// A background load. It holds at progress 0.9 until it is allowed to activate.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

/// Replaces the current scene. An unknown name is logged and changes nothing. A later load supersedes a pending one.
void Load(const std::string& name);
/// Null for an unknown name.
std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
bool Exists(const std::string& name);
/// Already the new name while the new scene's objects get OnCreate.
const std::string& ActiveName();

/// Raised after a new scene's objects had OnCreate and OnEnable.
inline Event<const std::string&> OnLoaded;

/// The objects without a parent, kept ones included, oldest first.
std::span<SceneObject* const> Roots();

/// Every component of that type on an active object that is not awaiting destruction.
template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (const SceneObject* root : Roots()) {
        if (!root->IsActive()) continue;
        for (T* component : root->GetAllInChildren<T>()) {
            if (!component->IsBeingDestroyed()) found.push_back(component);
        }
    }
    return found;
}
template <class T>
T* FindFirst() {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
}

/// Destroys every object at once, kept ones included, and forgets pending loads. Not for use inside a callback.
void Clear();

}  // namespace Scenes
