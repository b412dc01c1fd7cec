/*
 * Drives small menu parts from a position, a scroll offset, a slider value or a selection. Each
 * works by itself and skips the handles it finds empty.
 */
#include "screens/widgets/menu_widgets.h"

#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"

namespace {

constexpr int LeftPosition = 0;
constexpr int MiddlePosition = 1;
constexpr int RightPosition = 2;
constexpr float SelectedStageScale = 1.2f;

}  // namespace

void SControlGroup::OnStart() { _anime = Object().Get<Animator>(); }

void SControlGroup::DoMove(bool isLeft) {
    // May step outside the range for a moment; SetUIPos clamps it. A push past an end then leaves
    // both indices equal and plays no animation.
    PosIndex += isLeft ? -1 : 1;
    SetUIPos();
}

void SControlGroup::ReSetPos() {
    // Setting both indices alike makes the group jump to the middle without an animation.
    PosIndex = TempIndex = MiddlePosition;
    SetUIPos();
}

void SControlGroup::SetUIPos() {
    PosIndex = Math::Clamp(PosIndex, LeftPosition, RightPosition);
    const bool toMiddle = PosIndex == MiddlePosition;
    // The clip depends on direction and target: 0 to 1 plays MLTM, 1 to 2 plays MR, 2 to 1 plays
    // MRTM and 1 to 0 plays ML.
    if (_anime && TempIndex < PosIndex) _anime->Play(toMiddle ? "MLTM" : "MR");
    if (_anime && TempIndex > PosIndex) _anime->Play(toMiddle ? "MRTM" : "ML");

    TempIndex = PosIndex;
    Object().SetLocalPosition(UIPos[PosIndex]);
    if (Arrows[0]) Arrows[0]->color = PosIndex == LeftPosition ? _alpha : _base;
    if (Arrows[1]) Arrows[1]->color = PosIndex == RightPosition ? _alpha : _base;
}

void ScrollRectController::OnStart() {
    scrollRect = Object().Get<ScrollView>();
    if (!scrollRect) return;
    scrollRect->onValueChanged.Subscribe(this, [this](Vector2 position) {
        if (LArrow) LArrow->SetActive(position.x > 0);
        if (RArrow) RArrow->SetActive(position.x < 1);
    });
}

void SliderCColor::OnStart() {
    _image = Object().Get<Image>();
    // Applies the colour for the value that the slider starts with.
    OnSliderChange();
}

void SliderCColor::OnSliderChange() {
    if (!_image || !_slider) return;
    const int index = Math::ToInt(_slider->Value());
    if (HasIndex(_colors, index)) _image->color = _colors[index];
}

void MiniStageImageData::DoSelect() const {
    if (!_stage) return;
    _stage->sprite = _selected;
    // Relative to the current scale, so each call must be paired with UnSelect: two in a row would
    // give 1.44 times the size.
    _stage->Object().SetLocalScale(_stage->Object().LocalScale() * SelectedStageScale);
}

void MiniStageImageData::UnSelect() const {
    if (!_stage) return;
    _stage->sprite = _unSelected;
    _stage->Object().SetLocalScale(_stage->Object().LocalScale() / SelectedStageScale);
}
