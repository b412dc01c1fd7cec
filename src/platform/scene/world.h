/// The runtime's own bookkeeping: which objects exist, which components run, and what awaits destruction.
/// Only the scene and content folders use it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

class World {
public:
    static World& Instance();

    /// An object outside the scene, inactive until it is entered. A template's root never is.
    static SceneObject* MakeLoose(std::string name, bool isTemplate);
    /// A loose copy of a tree.
    static SceneObject* Copy(const SceneObject& original);
    /// Puts a loose object into the scene without running any callback.
    void Enter(SceneObject& object, SceneObject* parent);
    /// Moves an object to the end of another's children, or of the roots.
    void Move(SceneObject& object, SceneObject* newParent);
    /// The list that holds the object: its parent's children or the roots.
    std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
    const std::vector<SceneObject*>& Roots() const { return roots; }

    /// Brings the trees' activity up to date, and only then runs the callbacks that follow from it.
    void RefreshActivity(std::span<SceneObject* const> trees);
    void RefreshActivity(SceneObject& tree);
    /// Runs whichever of OnCreate, OnEnable and OnDisable is due.
    void Refresh(Component& component);

    /// Gives a callback to every running component, starting those that have not started.
    void Broadcast(void (Component::*callback)());
    void StartNewComponents();

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomLater(SceneObject& object, double gameTime);
    void DestroyDoomed();
    /// Destroys the roots at once, with or without those that outlive scenes.
    void DestroyRoots(bool includeKept);
    void AnnounceQuit();

private:
    struct TimedDoom {
        Handle<SceneObject> object;
        double gameTime;
    };
    using Components = std::vector<Handle<Component>>;

    static void UpdateActivity(SceneObject& object, Components& changed);
    static void UpdateDoom(SceneObject& object);
    static void Collect(const SceneObject& tree, Components& found);
    static void TakeLeave(const Components& leaving);
    static bool CanRun(const Component* component);
    void DestroyBatch();

    std::vector<SceneObject*> roots;
    /// Every component that has ever run, in the order in which it first did.
    Components listed;
    Components unstarted;
    std::vector<Handle<SceneObject>> doomedObjects;
    Components doomedComponents;
    std::vector<TimedDoom> timedDooms;
};
