/*
 * Opens a copy of the authored list on a sheet over the canvas, with one row for each option, and
 * stores the index of the row that is clicked. `Show` builds everything anew each time and `Hide`
 * destroys it, so the authored list stays as it was. The value is kept in range by
 * `SetValueWithoutNotify`, through which `SetValue` goes too.
 */
#include "platform/ui/widgets/dropdown.h"

#include "platform/base/lists.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace {

/// Makes the list as tall as its rows, up to its authored height, and pushes it up into the canvas.
void FitList(UiRect& list, const SceneObject& rows) {
    // The rows have only just been made, so their heights are not known before this.
    Canvas::UpdateLayouts();
    // Rows of 120 in a frame of 200 shorten the list by 80; taller rows leave it alone.
    const float spare = LocalRectOf(*rows.Parent()).height - LocalRectOf(rows).height;
    if (spare > 0) list.size.y -= spare;

    const float bottom = list.Object().LocalPosition().y + list.LocalRect().y;
    const float overhang = LocalRectOf(*list.Object().Parent()).y - bottom;
    if (overhang > 0) list.SetAnchoredPosition(list.AnchoredPosition() + Vector2(0, overhang));
}

}  // namespace

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options, going from 2 to 7 changes nothing and stays
    // silent.
    if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) { value = Math::Clamp(index, 0, std::max(Count(options) - 1, 0)); }

void Dropdown::Show() {
    // The overlay comes last because creating it has an effect. Empty options end here, so
    // `FillRows` has an option for its first row.
    if (IsOpen() || options.empty() || !list || !item || !CreateOverlay()) return;

    SceneObject* copy = Instantiate(list.Get(), overlay);
    auto* rect = copy->GetOrAdd<UiRect>();
    const Rect area = LocalRectOf(*list);
    rect->anchor = Anchor::Center;
    rect->size = area.Size();
    // Pinning the top left corner lets `FitList` take height off the bottom without moving the
    // list.
    rect->pivot = Vector2(0, 1);
    rect->SetAnchoredPosition(overlay->WorldToLocal(list->LocalToWorld({area.x, area.Top(), 0})));
    copy->SetActive(true);

    Button* firstRow = copy->FindDescendant(item->Object().name)->Get<Button>();
    FillRows(*firstRow);
    FitList(*rect, *firstRow->Object().Parent());
}

/// A sheet over the whole canvas, on which a click closes the list.
SceneObject* Dropdown::CreateOverlay() {
    const auto* canvas = Object().GetInParents<Canvas>();
    if (!canvas) return nullptr;
    // The authored list may not have been placed yet, and `Show` reads its world position.
    if (auto* rect = list->Get<UiRect>()) rect->Place();

    overlay = SceneObject::Create("Dropdown List", &canvas->Object());
    EventTrigger::Entry& click = overlay->Add<EventTrigger>()->triggers.emplace_back();
    click.callback.Subscribe(this, [this](const PointerEvent&) { Hide(); });
    return overlay;
}

void Dropdown::FillRows(Button& firstRow) {
    std::vector<Button*> rows{&firstRow};
    while (rows.size() < options.size()) rows.push_back(Instantiate(&firstRow, firstRow.Object().Parent()));

    for (int index = 0; index < Count(rows); ++index) {
        Button& row = *rows[index];
        if (auto* label = row.Object().GetInChildren<Text>()) label->text = options[index];
        // At either end a row leads to itself, which keeps the selection inside the list.
        row.navigation = {NavigationMode::Explicit, rows[std::max(index - 1, 0)],
                          rows[std::min(index + 1, Count(rows) - 1)], &row, &row};
        row.onClick.Subscribe(this, [this, index] {
            // Closing first means that `onValueChanged` runs after the dropdown has been selected
            // again.
            Hide();
            SetValue(index);
        });
    }
    if (HasIndex(rows, value)) rows[value]->Select();
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    overlay->Destroy();
    if (IsRunning()) Select();
}

void Dropdown::OnUiEvent(UiEventType type, const PointerEvent& event) {
    Selectable::OnUiEvent(type, event);
    if (type == UiEventType::PointerClick && IsInteractable()) Show();
}

void Dropdown::OnLateFrame() {
    Selectable::OnLateFrame();
    // Written every frame, so that changes to `options` or `value` show without a notification.
    if (captionText) captionText->text = HasIndex(options, value) ? options[value] : "";
}

void Dropdown::OnDisable() {
    // The sheet hangs below the canvas, not below this object, so it would stay behind.
    if (overlay) overlay->Destroy();
    Selectable::OnDisable();
}
