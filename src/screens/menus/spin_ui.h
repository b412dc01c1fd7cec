/// A rotary alternative to the main menu's wheel: a dial that turns by a fixed angle per entry.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "screens/menus/menu_button_data.h"

class SpinUI : public Component {
public:
    /// Degrees per entry, and per second.
    float SpinAngle = 45;
    float Speed = 100;
    Ref<AudioClip> MoveAudio;
    /// The entries' pictures. Each one's parent has the ball and the Button.
    std::vector<Handle<SceneObject>> AllButtons;
    std::vector<MenuButtonData> MenuButtonDatas;
    /// Placed behind the selected picture while the dial stands still.
    Handle<SceneObject> ButtonBack;
    Color FullAlpha = Color::White();
    Color HalfAlpha{1, 1, 1, 0.5f};
    KORDO_FIELDS(SpinAngle, Speed, MoveAudio, AllButtons, MenuButtonDatas, ButtonBack, FullAlpha, HalfAlpha)

    /// The selected entry, and the picture that shows it.
    int m_Index = 0;
    int ButtonObjIndex = 0;
    bool Rolling = false;

    int GetMenuDataIndex(MenuOptions option) const { return MenuWheel::IndexOf(MenuButtonDatas, option); }
    MenuOptions getNowSelectOption() const;
    /// Turns by one entry. False, doing nothing, while the last turn is still going.
    bool GetSelectOnUp(bool isMoveUp);

    void OnStart() override;
    void OnFixedStep() override;

private:
    bool IsComplete() const;
    /// The entry after the selected one in that direction, skipping one that is still to be earned.
    int Neighbour(int step) const;
    void Show(int buttonIndex, int entryIndex, bool selected);
    void SetAngle(float degrees);

    bool IsMoveUp = false;
    /// The dial's angle at the start and now, and how far the running turn has come.
    float NowAngle = 0;
    float angle = 0;
    float turned = 0;
};
