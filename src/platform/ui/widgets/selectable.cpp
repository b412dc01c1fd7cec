/*
 * Tracks hover, press and glow for each widget from its events, and tints its graphic from them
 * every late frame. Enabling and disabling keep the shared list of running widgets, which the
 * search for a neighbour and the toggle groups read, so overrides must call the base. Which widget
 * is selected is known to the EventSystem alone.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace {

// The time from dark to fully lit; a frame of 0.016 seconds moves the glow by 0.1.
constexpr float GlowSeconds = 0.16f;
/// The pointer lights a widget only faintly, so that it is not taken for the cursor.
constexpr float HoverGlow = 0.012f;

// Does not own the widgets; OnDisable takes each one out again.
std::vector<Selectable*> runningWidgets;

Vector3 CenterOf(const SceneObject& object) {
    const auto* rect = object.Get<UiRect>();
    return rect ? rect->WorldCenter() : object.Position();
}

/// Where a ray from the middle of the object's rectangle leaves it.
Vector3 EdgePoint(const SceneObject& object, Vector3 direction) {
    const auto* rect = object.Get<UiRect>();
    const Vector2 local = glm::inverse(object.Rotation()) * direction;
    const float longest = std::max(Math::Abs(local.x), Math::Abs(local.y));
    if (!rect || longest == 0) return CenterOf(object);
    const Rect area = rect->LocalRect();
    // Dividing by twice the longer component puts the point on the border. On a 200 by 100
    // rectangle, straight right lands 100 from the centre, and an exact diagonal lands on the
    // corner.
    return object.LocalToWorld({area.Center() + area.Size() * local / (2 * longest), 0});
}

}  // namespace

std::span<Selectable* const> Selectable::All() { return runningWidgets; }

bool Selectable::IsInteractable() const {
    // Walks from the object itself upwards. One enabled group that is off blocks the widget, a
    // disabled group is passed over, and ignoreParentGroups ends the walk after that group's own
    // flag has counted.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return interactable;
}

void Selectable::Select() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&Object());
}

bool Selectable::IsSelected() const {
    const EventSystem* events = EventSystem::Current();
    return events && events->Selected() == &Object();
}

Selectable* Selectable::FindSelectable(Vector3 direction, std::span<Selectable* const> among) const {
    direction = Math::Normalized(direction);
    const Vector3 start = EdgePoint(Object(), direction);

    Selectable* best = nullptr;
    float bestScore = -Math::Infinity;
    for (Selectable* other : All()) {
        // Loops over the running widgets and only compares the pointers in `among`, so a listed
        // widget that has since been disabled is never touched.
        if (other == this || std::find(among.begin(), among.end(), other) == among.end()) continue;
        if (!other->IsInteractable() || other->navigation.mode == NavigationMode::None) continue;

        const Vector3 way = CenterOf(other->Object()) - start;
        const float ahead = glm::dot(direction, way);
        // Skips what lies beside or behind, and also keeps the division below from meeting a zero
        // length.
        if (ahead <= 0) continue;
        // The cosine of the angle divided by the distance. A widget 100 straight ahead scores
        // 0.01, the same as one 50 ahead and 50 aside. On a tie the one enabled first wins.
        const float score = ahead / glm::dot(way, way);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

bool Selectable::Accepts(UiEventType type) const {
    // Slider takes Drag back in, and InputField takes UpdateSelected.
    return type != UiEventType::BeginDrag && type != UiEventType::Drag && type != UiEventType::EndDrag &&
           type != UiEventType::Scroll && type != UiEventType::UpdateSelected;
}

void Selectable::OnUiEvent(UiEventType type, const PointerEvent& /*event*/) {
    if (type == UiEventType::PointerEnter || type == UiEventType::PointerExit) {
        hovered = type == UiEventType::PointerEnter;
    } else if (type == UiEventType::PointerUp) {
        // Release and hover count even when the widget is not interactable, so one switched off in
        // mid-press does not stay pressed.
        pressed = false;
    } else if (type == UiEventType::PointerDown && IsInteractable()) {
        pressed = true;
        if (navigation.mode != NavigationMode::None) Select();
    }
}

void Selectable::OnEnable() { runningWidgets.push_back(this); }

void Selectable::OnDisable() {
    std::erase(runningWidgets, this);
    // Cleared so that the widget starts unlit when it is enabled again.
    hovered = pressed = false;
    glow = 0;
}

void Selectable::OnLateFrame() {
    const bool usable = IsInteractable();
    const bool takesCursor = navigation.mode != NavigationMode::None;
    // A widget without navigation is not selected by a press, so hovering lights it fully; the
    // others get only the faint glow.
    const bool lit = usable && (marked || pressed || IsSelected() || (hovered && !takesCursor));
    glow = Math::MoveTowards(glow, lit ? 1 : usable && hovered ? HoverGlow : 0, Time::RealDelta() / GlowSeconds);
    if (!targetGraphic) return;

    if (!usable) {
        targetGraphic->tint = colors.disabledColor;
    } else {
        // The pressed colour shows at once, while the glow goes on easing beneath it.
        targetGraphic->tint =
            pressed ? colors.pressedColor : Math::Lerp(colors.normalColor, colors.highlightedColor, glow);
    }
}
