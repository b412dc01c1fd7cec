/// Delivers the mouse and the fingers to widgets, and keeps the one selected object. It does no key navigation.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/enum.h"
#include "platform/base/event.h"
#include "platform/scene/call.h"
#include "platform/scene/scene_object.h"

KORDO_ENUM(UiEventType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag,
           Scroll, Select, Deselect, UpdateSelected);

struct PointerEvent {
    /// Window pixels from the bottom-left corner.
    Vector2 position{0};
    Vector2 pressPosition{0};
    /// The movement since the last event.
    Vector2 delta{0};
    /// Wheel notches, up positive.
    float scroll = 0;
    /// A finger's id; -1 for the mouse.
    std::int64_t pointerId = -1;
};

/// A component that gets interface events. An event goes to the nearest object, at or above the one that was hit,
/// with a running receiver that accepts it; `PointerEnter` and `PointerExit` go to all of them. Whoever got
/// `PointerDown` gets `PointerUp`, also when the event system is switched off in between.
class UiEventReceiver : public Component {
public:
    virtual bool Accepts(UiEventType type) const = 0;
    virtual void OnUiEvent(UiEventType type, const PointerEvent& event) = 0;
};

/// Turns interface events into calls. It accepts only the types that it has an entry for.
class EventTrigger : public UiEventReceiver {
public:
    struct Entry {
        UiEventType type = UiEventType::PointerClick;
        std::vector<Call> calls;
        Event<const PointerEvent&> callback;
        KORDO_FIELDS(type, calls)
    };
    std::vector<Entry> triggers;
    KORDO_FIELDS(triggers)

    bool Accepts(UiEventType type) const override;
    void OnUiEvent(UiEventType type, const PointerEvent& event) override;
};

/// Disabling it stops all pointer events; the selection stays.
class EventSystem : public Component {
public:
    /// The newest one, enabled or not; null when there is none.
    static EventSystem* Current();
    /// The topmost object at a window position that has a receiver, or a graphic that stops the pointer.
    static SceneObject* Raycast(Vector2 position);
    /// Gives the event to the object's own receivers.
    static void Send(SceneObject* object, UiEventType type, const PointerEvent& event = {});

    SceneObject* Selected() const { return selected; }
    /// Sends `Deselect` and `Select`. Null selects nothing.
    void SetSelected(SceneObject* object, const PointerEvent& event = {});

    /// Delivers this frame's pointer activity. The toolkit calls it before the components' OnFrame.
    void Process();

    void OnCreate() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Handle<SceneObject>> hovered;
        Handle<SceneObject> pressed;
        Handle<SceneObject> clickTarget;
        Handle<SceneObject> dragTarget;
        bool isDown = false;
        bool isDragging = false;
    };

    void ProcessFingers();
    void ProcessMouse();
    void Track(Pointer& pointer, Vector2 position, bool isDown, bool wentDown);
    static void Hover(Pointer& pointer, SceneObject* hit);
    void Press(Pointer& pointer, SceneObject* hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, SceneObject* hit);
    void ReleaseAll();

    Handle<SceneObject> selected;
    Pointer mouse;
    /// False from a touch until the mouse moves, so that nothing stays lit where a finger was.
    bool mouseHovers = false;
    std::vector<Pointer> fingers;
};

/// Beside a Canvas: while it is disabled, the pointer passes through that canvas.
class GraphicRaycaster : public Component {};

/// Beside an EventSystem: while it is disabled, no pointer reaches that event system. The axes are those that
/// screens may read for navigation of their own.
class StandaloneInputModule : public Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    bool forceModuleActive = false;
    KORDO_FIELDS(horizontalAxis, verticalAxis, forceModuleActive)
};
