/*
 * Swaps one scene for another in stages. A request only fills the single pending slot, so a newer
 * one displaces it; AdvanceLoad first fetches the template and parks the load at 0.9, then a later
 * call replaces the roots once activation is allowed.
 */
#include "platform/scene/scenes.h"

#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/world.h"

namespace Scenes {
namespace {

constexpr float ReadyProgress = 0.9f;

std::string activeName;
std::shared_ptr<SceneLoad> pending;

std::string SceneId(const std::string& name) { return Content::ResourceId("Scenes/" + name); }

void Replace(const std::string& name) {
    World& world = World::Instance();
    const Template<> scene = Content::LoadTemplate(SceneId(name));
    world.DestroyRoots(false);
    // Set after the old roots' OnDestroy, so those callbacks still see the old name.
    activeName = name;
    if (!scene) return;

    const std::unique_ptr<SceneObject> holder(World::Copy(*scene));
    // Move erases from the holder's child list, so the loop walks a copy.
    const std::vector<SceneObject*> objects(holder->Children().begin(), holder->Children().end());
    for (SceneObject* object : objects) world.Move(*object, nullptr);
    world.RefreshActivity(objects);
}

}  // namespace

void Load(const std::string& name) {
    // Starting at 0.9 skips the fetching turn: the next AdvanceLoad already replaces the scene.
    if (const std::shared_ptr<SceneLoad> load = LoadInBackground(name)) load->progress = ReadyProgress;
}

std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name) {
    if (!Exists(name)) {
        Log::Error("There is no scene \"{}\".", name);
        return nullptr;
    }
    pending = std::make_shared<SceneLoad>(SceneLoad{.sceneName = name});
    return pending;
}

void AdvanceLoad() {
    if (!pending) return;
    if (pending->progress < ReadyProgress) {
        Content::LoadTemplate(SceneId(pending->sceneName));
        pending->progress = ReadyProgress;
    } else if (pending->allowActivation) {
        // Emptied before any callback runs, so a load requested during Replace or OnLoaded stays
        // pending.
        const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
        Replace(load->sceneName);
        load->progress = 1;
        load->isDone = true;
        OnLoaded.Raise(load->sceneName);
    }
}

bool Exists(const std::string& name) { return !SceneId(name).empty(); }

const std::string& ActiveName() { return activeName; }

std::span<SceneObject* const> Roots() { return World::Instance().Roots(); }

void Clear() {
    World::Instance().DestroyRoots(true);
    pending = nullptr;
    activeName.clear();
}

}  // namespace Scenes
