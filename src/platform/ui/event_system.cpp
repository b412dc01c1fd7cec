/*
 * Turns the mouse and touches into events for the receivers in the scene. Each frame, Process
 * picks the mouse or the fingers and passes each pointer to Track, which raycasts, updates the
 * hover chain and then presses, drags or releases. Handlers run in the middle of this and may
 * destroy objects, change the selection or switch the system off. For that reason targets are kept
 * as handles, and state is cleared or swapped out before the events that depend on it are sent.
 */
#include "platform/ui/event_system.h"

#include "platform/base/lists.h"
#include "platform/devices/devices.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

/// A press that moves further than this many pixels is a drag.
constexpr float DragThreshold = 10;

// Filled in OnCreate and pruned in Current(), so a disabled system keeps its place and only a
// destroyed one drops out.
std::vector<Handle<EventSystem>> systems;

// Collects handles before any handler runs, so that Send can skip a receiver that an earlier one
// destroyed.
std::vector<Handle<UiEventReceiver>> ReceiversOf(const SceneObject& object, UiEventType type) {
    std::vector<Handle<UiEventReceiver>> receivers;
    for (const auto& component : object.Components()) {
        auto* receiver = dynamic_cast<UiEventReceiver*>(component.get());
        if (receiver && receiver->IsRunning() && receiver->Accepts(type)) receivers.emplace_back(receiver);
    }
    return receivers;
}

SceneObject* NearestAccepting(SceneObject* object, UiEventType type) {
    while (object && ReceiversOf(*object, type).empty()) object = object->Parent();
    return object;
}

bool Covers(const SceneObject& object, Vector2 position, float slant) {
    const Rect rect = LocalRectOf(object);
    Vector2 point = object.WorldToLocal({position, object.Position().z});
    // Undoes the slant so that a straight rectangle can be tested. With a slant of 0.5, a point 10
    // above the centre moves 5 to the left first.
    point.x -= slant * (point.y - rect.Center().y);
    return rect.Contains(point);
}

bool LetsPointerThrough(const SceneObject& object) {
    const auto* group = object.Get<CanvasGroup>();
    return group && group->IsEnabled() && !group->blocksRaycasts;
}

bool TakesPointer(const SceneObject& object) {
    const auto* graphic = object.Get<Graphic>();
    const auto* receiver = object.Get<UiEventReceiver>();
    return (graphic && graphic->IsEnabled() && graphic->raycastTarget) || (receiver && receiver->IsEnabled());
}

SceneObject* RaycastTree(SceneObject& object, Vector2 position) {
    // A group that lets the pointer through hides its whole subtree from it, whatever the groups
    // further down say.
    if (object.IsBeingDestroyed() || LetsPointerThrough(object)) return nullptr;
    const auto* mask = object.Get<Mask>();
    // The mask is tested before the children, since a child may reach outside it and must not be
    // hit there.
    if (mask && mask->IsEnabled() && !Covers(object, position, mask->slant)) return nullptr;

    const std::span<SceneObject* const> children = object.Children();
    // Later children are drawn over earlier ones, and children over their parent, so the search
    // runs backwards and tries the object itself last.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!Canvas::Includes(**child)) continue;
        if (SceneObject* hit = RaycastTree(**child, position)) return hit;
    }
    if (!TakesPointer(object)) return nullptr;
    const auto* image = object.Get<Image>();
    return Covers(object, position, image ? image->slant : 0) ? &object : nullptr;
}

bool TakesPointer(const Canvas& canvas) {
    const auto* raycaster = canvas.Object().Get<GraphicRaycaster>();
    if (raycaster && !raycaster->IsEnabled()) return false;
    // Starts above the canvas, because RaycastTree checks a group on the canvas object itself.
    for (const SceneObject* above = canvas.Object().Parent(); above; above = above->Parent()) {
        if (LetsPointerThrough(*above)) return false;
    }
    return true;
}

}  // namespace

bool EventTrigger::Accepts(UiEventType type) const {
    return std::any_of(triggers.begin(), triggers.end(), [type](const Entry& entry) { return entry.type == type; });
}

void EventTrigger::OnUiEvent(UiEventType type, const PointerEvent& event) {
    // Walks a copy, since a call or callback may change `triggers`.
    for (const Entry& entry : std::vector(triggers)) {
        if (entry.type != type) continue;
        for (const Call& call : entry.calls) call.Invoke();
        entry.callback.Raise(event);
    }
}

EventSystem* EventSystem::Current() {
    std::erase_if(systems, [](const Handle<EventSystem>& system) { return !system; });
    return systems.empty() ? nullptr : systems.back().Get();
}

SceneObject* EventSystem::Raycast(Vector2 position) {
    const std::vector<Canvas*> canvases = Canvas::All();
    // All() is in drawing order, so going backwards finds the frontmost canvas first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!TakesPointer(**canvas)) continue;
        if (SceneObject* hit = RaycastTree((*canvas)->Object(), position)) return hit;
    }
    return nullptr;
}

void EventSystem::Send(SceneObject* object, UiEventType type, const PointerEvent& event) {
    if (!object) return;
    for (const Handle<UiEventReceiver>& receiver : ReceiversOf(*object, type)) {
        if (receiver) receiver->OnUiEvent(type, event);
    }
}

void EventSystem::SetSelected(SceneObject* object, const PointerEvent& event) {
    if (object == selected) return;
    // The new selection is in place before `Deselect` goes out, so a handler that asks for
    // Selected() sees the new object.
    SceneObject* previous = std::exchange(selected, object);
    Send(previous, UiEventType::Deselect, event);
    // The `Deselect` handler may have selected something else. That nested call has already sent
    // its own `Select`, and this one would be out of date.
    if (object == selected) Send(object, UiEventType::Select, event);
}

void EventSystem::OnCreate() { systems.emplace_back(this); }

void EventSystem::OnDisable() { ReleaseAll(); }

void EventSystem::Process() {
    const auto* module = Object().Get<StandaloneInputModule>();
    // Repeating this every frame while switched off is harmless to receivers: after the first time
    // the pointers are empty and nothing is sent.
    if (!IsRunning() || (module && !module->IsEnabled())) return ReleaseAll();

    // Goes out before the pointers are handled, so a selected field gets this frame's update even
    // if a press then ends its selection.
    Send(selected, UiEventType::UpdateSelected);
    // The first finger doubles as the mouse, which must not act a second time.
    if (fingers.empty() && Devices::Touches().empty()) {
        ProcessMouse();
    } else {
        ProcessFingers();
    }
}

void EventSystem::ProcessMouse() {
    const Devices::DeviceState& devices = Devices::Frame();
    const bool wentDown = devices.KeyDown(KeyCode::Mouse0);
    if (wentDown || devices.MouseDelta() != Vector2(0) || devices.Wheel() != 0) mouseHovers = true;
    if (!mouseHovers) return;

    if (devices.Wheel() != 0) {
        PointerEvent event{Devices::MousePosition()};
        event.scroll = devices.Wheel();
        // The wheel goes to the nearest object that accepts `Scroll`, so a list still scrolls when
        // the pointer is over a button in one of its rows.
        Send(NearestAccepting(Raycast(event.position), UiEventType::Scroll), UiEventType::Scroll, event);
    }
    Track(mouse, Devices::MousePosition(), devices.Key(KeyCode::Mouse0), wentDown);
}

void EventSystem::ProcessFingers() {
    mouseHovers = false;
    Hover(mouse, nullptr);

    // A handler may switch the event system off, which lets go of `fingers`; these are dealt with at the end.
    std::vector<Pointer> before = std::exchange(fingers, {});
    std::vector<Pointer> now;
    for (const Devices::Touch& touch : Devices::Touches()) {
        const auto known = std::find_if(before.begin(), before.end(),
                                        [&](const Pointer& finger) { return finger.event.pointerId == touch.id; });
        Pointer& finger = now.emplace_back(known != before.end() ? *known : Pointer{});
        // What remains in `before` after this loop is the fingers that are no longer touching.
        if (known != before.end()) before.erase(known);
        finger.event.pointerId = touch.id;
        Track(finger, touch.position, true, touch.began);
    }
    for (Pointer& lifted : before) {
        // A lifted finger has no new position, so it is released where it was last seen. The hover
        // is then cleared, as a finger that is gone rests over nothing.
        Track(lifted, lifted.event.position, false, false);
        Hover(lifted, nullptr);
    }
    fingers = std::move(now);
}

void EventSystem::Track(Pointer& pointer, Vector2 position, bool isDown, bool wentDown) {
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    // If a handler switched the system off earlier in this frame, the null hit keeps the pointer
    // from entering or pressing anything new.
    SceneObject* hit = IsRunning() ? Raycast(position) : nullptr;
    Hover(pointer, hit);
    // At most one of the three happens per call. A button that goes down and up within one frame
    // is pressed now and released in the next call, because `pointer.isDown` remembers the press.
    if (wentDown && !pointer.isDown) {
        Press(pointer, hit);
    } else if (pointer.isDown && isDown) {
        Drag(pointer);
    } else if (pointer.isDown) {
        Release(pointer, hit);
    }
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit) {
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = hit; object; object = object->Parent()) now.emplace_back(object);

    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, now);
    // Leaving comes before entering, from the innermost object outwards. Moving between two
    // buttons on one panel sends nothing to the panel, since it is in both lists.
    for (SceneObject* object : before) {
        if (!HasItem(now, object)) Send(object, UiEventType::PointerExit, pointer.event);
    }
    for (SceneObject* object : now) {
        if (!HasItem(before, object)) Send(object, UiEventType::PointerEnter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer, SceneObject* hit) {
    pointer.isDown = true;
    pointer.event.pressPosition = pointer.event.position;
    // The three targets are looked up separately and can differ: a press on a button in a list may
    // give the button the press and click, and the list the drag.
    pointer.pressed = NearestAccepting(hit, UiEventType::PointerDown);
    pointer.clickTarget = NearestAccepting(hit, UiEventType::PointerClick);
    pointer.dragTarget = NearestAccepting(hit, UiEventType::Drag);

    // A press elsewhere ends typing. Any other selection stays, so that the cursor never vanishes.
    const bool isTyping = selected && !ReceiversOf(*selected, UiEventType::UpdateSelected).empty();
    // Comes before `PointerDown`, so that a selection made by that handler is not undone here.
    if (isTyping && pointer.pressed != selected) SetSelected(nullptr, pointer.event);
    Send(pointer.pressed, UiEventType::PointerDown, pointer.event);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.dragTarget || pointer.event.delta == Vector2(0)) return;
    if (!pointer.isDragging) {
        const bool dragsAnother = pointer.dragTarget != pointer.pressed;
        // The threshold applies only if the drag would go to another object than the press. An
        // object that takes both, such as a slider, follows from the first movement.
        if (dragsAnother && Math::Distance(pointer.event.position, pointer.event.pressPosition) < DragThreshold) return;
        pointer.isDragging = true;
        // Scrolling a list does not click the row that it was taken by.
        if (dragsAnother) {
            pointer.clickTarget = nullptr;
            // Clearing `pressed` here keeps Release from sending a second `PointerUp`.
            Send(std::exchange(pointer.pressed, nullptr), UiEventType::PointerUp, pointer.event);
        }
        Send(pointer.dragTarget, UiEventType::BeginDrag, pointer.event);
    }
    Send(pointer.dragTarget, UiEventType::Drag, pointer.event);
}

void EventSystem::Release(Pointer& pointer, SceneObject* hit) {
    // The pointer is reset before anything is sent. If a handler switches the system off,
    // ReleaseAll then finds nothing held in the mouse and no event goes out twice.
    const Pointer was = pointer;
    pointer.isDown = pointer.isDragging = false;
    pointer.pressed = pointer.clickTarget = pointer.dragTarget = nullptr;

    Send(was.pressed, UiEventType::PointerUp, was.event);
    if (was.isDragging) Send(was.dragTarget, UiEventType::EndDrag, was.event);
    // A click needs the release to lead to the same target as the press. Lifting over another part
    // of the same button counts, lifting beside it does not.
    if (was.clickTarget == NearestAccepting(hit, UiEventType::PointerClick)) {
        Send(was.clickTarget, UiEventType::PointerClick, was.event);
    }
}

void EventSystem::ReleaseAll() {
    // Pointers are taken out of the members first, so that a nested call from a handler finds them
    // empty.
    std::vector<Pointer> pointers = std::exchange(fingers, {});
    pointers.push_back(std::exchange(mouse, {}));
    for (Pointer& pointer : pointers) {
        // The null hit ends presses and drags properly but gives no click.
        Release(pointer, nullptr);
        Hover(pointer, nullptr);
    }
}
