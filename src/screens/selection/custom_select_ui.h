/// One player's colour panel on the character selection.
#pragma once

#include "screens/selection/skin_widgets.h"

struct CustomSelectUI {
    Handle<SceneObject> UIFrame;
    Handle<Text> ColorName;
    Handle<SceneObject> ReadyObj;
    /// The panel takes its player's input, in place of the grid.
    bool Enabled = false;
    bool LockColor = false;
    /// Into the base character's skins.
    int NowSelectColor = 0;
    /// Holds the arrows.
    Handle<SceneObject> ColorGroup;
    /// Shown over a colour that cannot be chosen.
    Handle<SceneObject> Locker;
    Handle<CustomColorAnimeController> CustomColorSelectBtnAnime;
    Handle<LockMsgUI> lockMsgUI;
    KORDO_FIELDS(UIFrame, ColorName, ReadyObj, Enabled, LockColor, NowSelectColor, ColorGroup, Locker,
                 CustomColorSelectBtnAnime, lockMsgUI)

    Ref<CharacterInfo> BaseCharacterInfo;
    /// The player has confirmed both fighter and colour.
    bool isReady = false;

    int SkinCount() const;
    /// Another character starts on the first colour that the other panel does not show.
    void SetCharacter(const Ref<CharacterInfo>& character, const CustomSelectUI& other);
    /// Goes round the skins: 1 is right and -1 left.
    void Step(int direction);
    /// The same, keeping the two panels apart: the other gives way, or is skipped if its colour is locked.
    void StepBeside(CustomSelectUI& other, int direction);
    bool Clashes(const CustomSelectUI& other) const;
    void SetReady(bool ready);

    /// Writes the colour's number, from 01.
    void ChangeColorName() const;
    void CheckSkinCouldSelect() const;
};
