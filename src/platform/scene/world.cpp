/*
 * Tracks the object tree, turns changes in it into component callbacks and defers destruction.
 * Activity is settled through whole trees first, and callbacks then follow from lists of handles,
 * since a callback may disable or destroy other things. Doom marks and queues; DestroyDoomed later
 * empties the queues in batches, giving OnDisable and OnDestroy before it deletes anything.
 * Broadcast reaches components through the list that Refresh fills.
 */
#include "platform/scene/world.h"

#include "platform/scene/scheduler.h"
#include "platform/scene/timeline.h"

World& World::Instance() {
    // Never destroyed: components must not get callbacks while statics are torn down.
    static auto* const world = new World;
    return *world;
}

SceneObject* World::MakeLoose(std::string name, bool isTemplate) {
    auto* object = new SceneObject;
    object->name = std::move(name);
    object->inTemplate = isTemplate;
    return object;
}

void World::Enter(SceneObject& object, SceneObject* parent) {
    object.parent = parent;
    object.inTemplate = parent && parent->inTemplate;
    // SiblingsOf reads the parent, so the parent has to be set by now.
    SiblingsOf(object).push_back(&object);
    object.MarkWorldStale();
    // Under a doomed parent the whole tree becomes doomed; moved out again, it is spared unless
    // doomed in its own right.
    UpdateDoom(object);
}

void World::Move(SceneObject& object, SceneObject* newParent) {
    // The mark is read from the root, so an object that leaves a kept tree has to take it along.
    object.kept = object.Root().kept;
    std::erase(SiblingsOf(object), &object);
    Enter(object, newParent);
}

std::vector<SceneObject*>& World::SiblingsOf(const SceneObject& object) {
    return object.parent ? object.parent->children : roots;
}

void World::RefreshActivity(std::span<SceneObject* const> trees) {
    Components changed;
    for (SceneObject* tree : trees) UpdateActivity(*tree, changed);
    // Routines in the trees that went inactive stop before the first callback of the second loop.
    for (const Handle<Component>& component : changed) {
        if (component && !component->Object().IsActive()) component->StopAllRoutines();
    }
    for (const Handle<Component>& component : changed) {
        if (component) Refresh(*component);
    }
}

void World::RefreshActivity(SceneObject& tree) { RefreshActivity(std::array{&tree}); }

void World::UpdateActivity(SceneObject& object, Components& changed) {
    const bool active = object.activeSelf && !object.inTemplate && (!object.parent || object.parent->activeInHierarchy);
    // An unchanged object ends the descent. When a parent is activated, a child with activeSelf
    // off stays inactive, and nothing below it needs a visit.
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) changed.emplace_back(component.get());
    for (SceneObject* child : object.children) UpdateActivity(*child, changed);
}

void World::Refresh(Component& component) {
    if (component.Object().IsActive() && !component.created) {
        // The flag goes up before the call, so a nested Refresh from OnCreate cannot create the
        // component twice.
        component.created = true;
        component.OnCreate();
    }
    // Evaluated after OnCreate, which may have disabled the component or its object.
    const bool shouldRun = component.enabled && component.Object().IsActive();
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    if (!shouldRun) return component.OnDisable();

    if (!std::exchange(component.listed, true)) listed.emplace_back(&component);
    // Disabling and enabling again before the start queues a component twice; the started flag
    // still limits it to one OnStart.
    if (!component.started) unstarted.emplace_back(&component);
    component.OnEnable();
}

bool World::CanRun(const Component* component) {
    return component && component->running && !component->IsBeingDestroyed();
}

void World::StartNewComponents() {
    // An OnStart may enable further components, so rounds go on until the queue stays empty. Each
    // round takes the queue away first, which keeps additions out of the list being walked.
    while (!unstarted.empty()) {
        for (const Handle<Component>& component : std::exchange(unstarted, {})) {
            if (CanRun(component) && !std::exchange(component->started, true)) component->OnStart();
        }
    }
}

void World::Broadcast(void (Component::*callback)()) {
    StartNewComponents();
    // Callbacks lengthen the list; what they add waits for the next broadcast.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i];
        if (CanRun(component) && component->started) (component->*callback)();
    }
}

void World::Doom(SceneObject& object) {
    if (object.inTemplate || std::exchange(object.doomedSelf, true)) return;
    UpdateDoom(object);
    doomedObjects.emplace_back(&object);
}

void World::Doom(Component& component) {
    if (!std::exchange(component.doomed, true)) doomedComponents.emplace_back(&component);
}

void World::DoomLater(SceneObject& object, double gameTime) { timedDooms.push_back({&object, gameTime}); }

void World::UpdateDoom(SceneObject& object) {
    const bool doomed = object.doomedSelf || (object.parent && object.parent->doomed);
    if (std::exchange(object.doomed, doomed) == doomed) return;
    for (SceneObject* child : object.children) UpdateDoom(*child);
}

void World::DestroyDoomed() {
    std::erase_if(timedDooms, [this](const TimedDoom& timed) {
        // An entry stays until its object is gone. Dooming the object again meanwhile has no
        // effect, as doomedSelf is already set.
        if (timed.object && Timeline::Instance().HasPassed(timed.gameTime)) Doom(*timed.object);
        return !timed.object;
    });
    // Callbacks of one batch may doom more, so batches repeat until both queues are empty.
    if (doomedObjects.empty() && doomedComponents.empty()) return;
    while (!doomedObjects.empty() || !doomedComponents.empty()) DestroyBatch();
    std::erase_if(listed, [](const Handle<Component>& component) { return !component; });
}

void World::DestroyBatch() {
    const std::vector<Handle<SceneObject>> objects = std::exchange(doomedObjects, {});
    const Components components = std::exchange(doomedComponents, {});

    // A component doomed both by itself and with its object appears twice here. TakeLeave clears
    // running and created as it goes, so each callback still comes once.
    Components leaving = components;
    for (const Handle<SceneObject>& object : objects) {
        if (object) Collect(*object, leaving);
    }
    TakeLeave(leaving);

    for (Component* component : components) {
        if (!component) continue;
        std::erase_if(component->Object().components, [component](const auto& own) { return own.get() == component; });
    }
    for (SceneObject* object : objects) {
        if (!object) continue;
        std::erase(SiblingsOf(*object), object);
        delete object;
    }
}

// Separate passes let every OnDisable run before the first OnDestroy, with all the leaving
// components still allocated. One that was never created gets no OnDestroy.
void World::TakeLeave(const Components& leaving) {
    for (Component* component : leaving) {
        if (component && std::exchange(component->running, false)) component->OnDisable();
    }
    for (Component* component : leaving) {
        if (component && std::exchange(component->created, false)) component->OnDestroy();
    }
    for (Component* component : leaving) {
        if (component) component->StopAllRoutines();
    }
    // Routines' locals are destroyed while their owners still exist.
    Scheduler::Instance().DropEnded();
}

void World::Collect(const SceneObject& tree, Components& found) {
    for (const auto& component : tree.components) found.emplace_back(component.get());
    for (const SceneObject* child : tree.children) Collect(*child, found);
}

void World::DestroyRoots(bool includeKept) {
    // A second round takes whatever the first one's callbacks created.
    for (int round = 0; round < 2; ++round) {
        // Doom only queues, so the list of roots does not change under this loop.
        for (SceneObject* root : roots) {
            if (includeKept || !root->kept) Doom(*root);
        }
        DestroyDoomed();
    }
}

void World::AnnounceQuit() {
    Components all;
    for (const SceneObject* root : roots) Collect(*root, all);
    for (Component* component : all) {
        if (component && component->created) component->OnQuit();
    }
}
