/*
 * Slides content under a fixed view by one stored offset, counted right and down from the top
 * left. Drags, the wheel and newly selected objects all end in ScrollTo, which clamps the offset,
 * moves the content and raises the event. The late frame clamps again and fits the thumb.
 */
#include "platform/ui/widgets/scroll_view.h"

namespace {

/// Turns "right and down" into "right and up", and back.
constexpr Vector2 FlipY{1, -1};

}  // namespace

// How far each axis can scroll: content of 300 by 1000 in a view of 300 by 400 gives (0, 600). A
// switched-off axis, or content that fits, gives 0.
Vector2 ScrollView::Range() const {
    if (!content) return Vector2(0);
    const Vector2 excess = glm::max(content->LocalRect().Size() - LocalRectOf(Object()).Size(), Vector2(0));
    return excess * Vector2(horizontal, vertical);
}

Vector2 ScrollView::NormalizedPosition() const {
    const Vector2 range = Range();
    return {Math::InverseLerp(0, range.x, scrolled.x), 1 - Math::InverseLerp(0, range.y, scrolled.y)};
}

void ScrollView::ScrollTo(Vector2 distance) {
    if (!content) return;
    const Vector2 before = std::exchange(scrolled, glm::clamp(distance, Vector2(0), Range()));
    if (scrolled == before) return;
    // Moves by the difference, so the content keeps the place it was laid out at as its origin.
    // Scrolling 50 down raises it by 50.
    content->SetAnchoredPosition(content->AnchoredPosition() - (scrolled - before) * FlipY);
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Reveal(const SceneObject& object) {
    const Rect view = LocalRectOf(Object());
    const Rect rect = LocalRectOf(object);
    const Vector2 low = Object().WorldToLocal(object.LocalToWorld({rect.x, rect.y, 0}));
    const Vector2 high = Object().WorldToLocal(object.LocalToWorld({rect.Right(), rect.Top(), 0}));
    // Overshoot past the right and top, then past the left and bottom; both are 0 for an object in
    // view. A row 30 below the view gives -30, which the flip turns into 30 further down.
    const Vector2 beyond = glm::max(high - Vector2(view.Right(), view.Top()), Vector2(0));
    const Vector2 before = glm::min(low - Vector2(view.x, view.y), Vector2(0));
    ScrollTo(scrolled + (beyond + before) * FlipY);
}

bool ScrollView::Accepts(UiEventType type) const { return type == UiEventType::Drag || type == UiEventType::Scroll; }

void ScrollView::OnUiEvent(UiEventType type, const PointerEvent& event) {
    if (type == UiEventType::Drag) {
        ScrollTo(scrolled - event.delta / Vector2(Object().WorldScale()) * FlipY);
    } else {
        // The wheel drives the height if that scrolls, and otherwise the width.
        ScrollTo(scrolled - event.scroll * scrollSensitivity * (vertical ? Vector2(0, 1) : Vector2(1, 0)));
    }
}

void ScrollView::OnLateFrame() {
    const EventSystem* events = EventSystem::Current();
    SceneObject* selected = events ? events->Selected() : nullptr;
    // Revealed once per change of selection, so the player can still scroll away from the selected
    // object afterwards.
    if (std::exchange(revealed, selected) != selected && selected && content && selected->IsWithin(content->Object())) {
        Reveal(*selected);
    }
    // The content may have shrunk.
    ScrollTo(scrolled);
    ShowThumb();
}

void ScrollView::ShowThumb() {
    if (!thumb || !content) return;
    const float range = Range().y;
    thumb->Object().SetActive(range > 0);
    if (range <= 0) return;

    const float rail = LocalRectOf(*thumb->Object().Parent()).height;
    const float contentHeight = content->LocalRect().height;
    // With a rail of 400, a view of 400 and content of 1000, the thumb is 160 high and at the far
    // end sits 240 down, touching the bottom. The return above also rules out a content height of
    // 0.
    thumb->size.y = rail * (contentHeight - range) / contentHeight;
    thumb->SetAnchoredPosition({thumb->AnchoredPosition().x, -rail * scrolled.y / contentHeight});
}
