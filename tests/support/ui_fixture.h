/// A fixture for interface tests: a 1920 x 1080 window with a canvas, the baked fonts, and a scripted pointer.
#pragma once

#include "platform/devices/key_code.h"
#include "platform/ui/event_system.h"
#include "support/runtime_fixture.h"

class UiTest : public RuntimeTest {
protected:
    UiTest();

    /// Puts a template, written as YAML, on the canvas.
    SceneObject* Show(const std::string& yaml);

    /// The component on the object of that name, anywhere on the canvas, active or not.
    template <class T>
    T& Get(const std::string& name) const {
        return *Find(name).Get<T>();
    }
    SceneObject& Find(const std::string& name) const;
    /// In window pixels.
    Vector2 MiddleOf(const std::string& name) const;

    void Press(KeyCode key);
    void Click(Vector2 position) { Drag(position, position); }
    void Click(const std::string& name) { Click(MiddleOf(name)); }
    void Drag(Vector2 from, Vector2 to);

    Handle<SceneObject> canvas;
    Handle<EventSystem> events;
};
