/// Small components and records that several menus put in their templates.
#pragma once

#include <array>
#include <vector>

#include "platform/content/asset.h"
#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

class Animator;
class Image;
class ScrollView;
class Slider;
class Texture;

/// A group that slides among three positions, with an arrow on each side where it can go on.
class SControlGroup : public Component {
public:
    std::array<Vector3, 3> UIPos{};
    int PosIndex = 1;
    /// The position before the last move.
    int TempIndex = 1;
    /// Left and right.
    std::array<Handle<Image>, 2> Arrows;
    Color _base = Color::White();
    Color _alpha = Color::White().WithAlpha(0);
    KORDO_FIELDS(UIPos, PosIndex, TempIndex, Arrows, _base, _alpha)

    Handle<Animator> _anime;

    void DoMove(bool isLeft);
    void ReSetPos();
    void SetUIPos();

    void OnStart() override;
};

/// Shows an arrow on each side of the horizontal scroll view beside it where there is more to see.
class ScrollRectController : public Component {
public:
    /// That of the controller which started last.
    static inline Handle<ScrollView> scrollRect;

    Handle<SceneObject> LArrow;
    Handle<SceneObject> RArrow;
    KORDO_FIELDS(LArrow, RArrow)

    void OnStart() override;
};

/// Gives the image beside it the colour that a slider's whole number picks.
class SliderCColor : public Component {
public:
    Handle<Slider> _slider;
    std::vector<Color> _colors = std::vector<Color>(5, Color::Clear());
    KORDO_FIELDS(_slider, _colors)

    Handle<Image> _image;

    /// A value without a colour changes nothing.
    void OnSliderChange();

    void OnStart() override;
};

/// A stage's thumbnail, which grows when it is selected.
struct MiniStageImageData {
    Handle<Image> _stage;
    Ref<Texture> _unSelected;
    Ref<Texture> _selected;
    KORDO_FIELDS(_stage, _unSelected, _selected)

    void DoSelect() const;
    void UnSelect() const;
};
