/// The base of every behaviour that is attached to a scene object.
#pragma once

#include "platform/base/fields.h"
#include "platform/base/handle.h"
#include "platform/scene/routine.h"

class SceneObject;

class Component : public Tracked {
public:
    /// The object that carries this component. Not yet available in the constructor.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active in the hierarchy: it receives the step and frame callbacks.
    bool IsRunning() const { return running; }

    /// Runs the routine's first slice at once. Does nothing and gives 0 while the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// Removes this component alone, at the end of the frame.
    void Destroy();
    /// True from Destroy(), on it or on an object above it, until the end of the frame.
    bool IsBeingDestroyed() const;

    /// The authored fields. A derived class lists its own with KORDO_FIELDS, or with KORDO_FIELDS_WITH_BASE when it
    /// inherits some. Only listed fields are copied from a template.
    KORDO_FIELDS()

    /// Once, when the object is first active, enabled or not. The authored fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which it runs.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame and after animation.
    virtual void OnLateFrame() {}
    /// When a collider of its object begins to touch one of `other`, after the frame's animation.
    virtual void OnCollision(SceneObject& /*other*/) {}
    virtual void OnDisable() {}
    /// Only for a component that had OnCreate. Everything destroyed with it is still reachable.
    virtual void OnDestroy() {}
    /// When the program ends, before the objects are destroyed.
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool listed = false;
    bool doomed = false;
};
