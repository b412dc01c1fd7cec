// Where the cursor goes next: the searches among a screen's widgets.
#include "core/overlay.h"
#include "input/ui/kordo_screen_extensions.h"
#include "platform/base/lists.h"
#include "platform/ui/widgets/selectable.h"

namespace KordoScreenExtensions {
namespace {

using Widgets = std::span<Selectable* const>;
/// Sorts widgets along a row or a column.
using Order = std::pair<float, float> (*)(const Selectable&);

// Widgets with the same x are ordered from the top down; y grows upwards, hence the minus.
std::pair<float, float> LeftToRight(const Selectable& widget) {
    const Vector3 position = widget.Object().Position();
    return {position.x, -position.y};
}

std::pair<float, float> TopToBottom(const Selectable& widget) {
    const Vector3 position = widget.Object().Position();
    return {-position.y, position.x};
}

SceneObject* ObjectOf(const Selectable* widget) { return widget ? &widget->Object() : nullptr; }

// With wrapping, a dead end leads to the opposite end by walking backwards. In a row A, B, C,
// going right from C finds nothing, so the walk goes left over B to A. A widget with no neighbours
// either way gets itself back.
Selectable* FindInDirection(Selectable& current, Vector3 direction, bool wrap, Widgets among) {
    if (Selectable* next = current.FindSelectable(direction, among)) return next;
    if (!wrap) return &current;

    Selectable* farthest = &current;
    while (Selectable* next = farthest->FindSelectable(-direction, among)) farthest = next;
    return farthest;
}

// A sideways direction beats an upright one. Wrapping and the white list play no part here. A
// target that is not set gives null, which the search by screen answers with the first widget.
Selectable* FindExplicit(Selectable& current, Vector3 direction) {
    const Navigation& targets = current.navigation;
    if (direction.x != 0) return direction.x < 0 ? targets.left : targets.right;
    if (direction.y != 0) return direction.y > 0 ? targets.up : targets.down;
    return &current;
}

/// The next widget in the order for a positive step, the one before for a negative one.
Selectable* FindInOrder(Selectable& current, Order order, float step, bool wrap, Widgets among) {
    if (step == 0) return &current;
    // A negative step turns the comparison round, so the loop below serves both ways. With widgets
    // at x 0, 10 and 20, a positive step from 0 picks 10. From 20 nothing follows, and `first` has
    // become the one at 0, where wrapping lands.
    const auto precedes = [&](const Selectable& a, const Selectable& b) {
        return step > 0 ? order(a) < order(b) : order(b) < order(a);
    };

    Selectable* next = nullptr;
    Selectable* first = &current;
    for (Selectable* widget : among) {
        if (precedes(current, *widget) && (!next || precedes(*widget, *next))) next = widget;
        if (precedes(*widget, *first)) first = widget;
    }
    if (next) return next;
    return wrap ? first : &current;
}

}  // namespace

bool HasSelectable(const KordoScreen* screen, const Selectable* selectable) {
    return screen && selectable && selectable->Object().IsWithin(screen->Object());
}

// Must skip foreign widgets before it reads the screen, because `HasSelectable` also rules out a
// null one. While `firstSelectableGameObject` is set, `topmost` stays null, so the result is null
// if that object is not an interactable widget of the screen.
Selectable* FindFirstSelectable(const KordoScreen* screen) {
    Selectable* topmost = nullptr;
    for (Selectable* widget : Selectable::All()) {
        if (!HasSelectable(screen, widget) || !widget->IsInteractable()) continue;
        if (screen->firstSelectableGameObject) {
            if (&widget->Object() == screen->firstSelectableGameObject) return widget;
        } else if (!topmost || TopToBottom(*widget) < TopToBottom(*topmost)) {
            topmost = widget;
        }
    }
    return topmost;
}

// The fallback covers a selection that is missing, hidden or not interactable. A dead end in the
// other modes returns the current widget and so does not jump to the first.
Selectable* FindSelectable(const KordoScreen* screen, Vector3 direction) {
    SceneObject* selected = Kordo::eventSystem ? Kordo::eventSystem->Selected() : nullptr;
    Selectable* next = FindSelectable(selected, direction, screen && screen->wrapInput);
    return next ? next : FindFirstSelectable(screen);
}

Selectable* FindSelectable(SceneObject* currentGameObject, Vector3 direction, bool wrapInput, Widgets whiteList) {
    const bool isShown = currentGameObject && currentGameObject->IsActive();
    Selectable* current = isShown ? currentGameObject->Get<Selectable>() : nullptr;
    if (!current || !current->IsInteractable()) return nullptr;

    std::vector<Selectable*> among;
    for (Selectable* widget : Selectable::All()) {
        if (whiteList.empty() || HasItem(whiteList, widget)) among.push_back(widget);
    }
    switch (current->navigation.mode) {
        case NavigationMode::Automatic: return FindInDirection(*current, direction, wrapInput, among);
        case NavigationMode::Explicit: return FindExplicit(*current, direction);
        case NavigationMode::Horizontal: return FindInOrder(*current, LeftToRight, direction.x, wrapInput, among);
        // Up is positive in a direction, but the order runs downwards. Pressing down, y = -1,
        // therefore becomes a step of +1 to the next widget below.
        case NavigationMode::Vertical: return FindInOrder(*current, TopToBottom, -direction.y, wrapInput, among);
        default: return current;
    }
}

SceneObject* FindFirstSelectableGameObject(const KordoScreen* screen) { return ObjectOf(FindFirstSelectable(screen)); }

SceneObject* FindSelectableGameObject(const KordoScreen* screen, Vector3 direction) {
    return ObjectOf(FindSelectable(screen, direction));
}

SceneObject* FindSelectableGameObject(SceneObject* currentGameObject, Vector3 direction, bool wrapInput,
                                      Widgets whiteList) {
    return ObjectOf(FindSelectable(currentGameObject, direction, wrapInput, whiteList));
}

}  // namespace KordoScreenExtensions
