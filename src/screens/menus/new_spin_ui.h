/// The main menu's wheel: a column of buttons that slides by one entry at a time. The button that leaves one end
/// comes back at the other, and the one in the middle is the selected entry.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/ui/element.h"
#include "screens/menus/menu_button_data.h"

class LocalizedText;

class NewSpinUI : public Component {
public:
    /// From top to bottom, an odd number. Each has a Button, its ball as its Image, the entry's picture on its first
    /// child, and perhaps a LocalizedText below it for the entry's name.
    std::vector<Handle<SceneObject>> AllButtons;
    std::vector<MenuButtonData> MenuButtonDatas;
    /// The buttons' parent, which slides.
    Handle<SceneObject> GroupObject;
    /// A multiple of `MenuWheel::RestGrid`, since each slide ends on that grid.
    float MoveSpacing = 200;
    /// Units per second.
    float Speed = 100;
    Ref<AudioClip> MoveAudio;
    /// Shows the selected entry's description, and is switched off and on at each turn.
    Handle<LocalizedText> description;
    KORDO_FIELDS(AllButtons, MenuButtonDatas, GroupObject, MoveSpacing, Speed, MoveAudio, description)

    /// The selected entry, and the button that shows it.
    int m_Index = 0;
    int BtnIndex = 0;
    bool Rolling = false;

    int GetMenuDataIndex(MenuOptions option) const { return MenuWheel::IndexOf(MenuButtonDatas, option); }
    MenuOptions getNowSelectOption() const;
    /// Turns by one entry. False, doing nothing, while the last turn is still sliding.
    bool GetSelectOnUp(bool isMoveUp);
    void DoArrowPress(bool isMoveUp) { GetSelectOnUp(isMoveUp); }
    /// Clicks the middle button.
    void DoInvokeBtn();
    /// Puts the group at its resting height when a slide ends, so that it cannot drift from the grid.
    void FixAngle();

    void OnCreate() override;
    void OnFixedStep() override;

private:
    bool IsComplete() const;
    int Reach() const;
    /// The button and the entry that many places below the middle.
    SceneObject& ButtonAt(int offset) const;
    const MenuButtonData& EntryAt(int offset) const;
    void InitButtons();
    void Fill(int offset);
    void MarkSelected(bool selected);

    /// Where the group's local y is heading.
    float currentTransformY = 0;
};

/// On a wheel's button: the further it is from the wheel's middle, the smaller and fainter it is drawn.
class WheelFalloff : public UiElement {
public:
    /// Scale and opacity at the middle, one entry away, two and so on.
    std::vector<float> scales{1}, alphas{1};
    /// How far it shifts to the right per unit above the middle.
    float slant = 0;
    KORDO_FIELDS(scales, alphas, slant)

    void Adjust(Look& look) const override;
};
