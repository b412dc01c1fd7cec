/// The small pieces around a character's skins: the arrows that change them, and the messages about earning them.
#pragma once

#include <array>

#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_object.h"

class Animator;
class CharacterInfo;
class DefaultMainMenuScreen;
class Image;
class Text;
class Texture;

/// The arrows of a player's colour panel. Their animators have the states "Normal" and "Disabled".
class CustomColorAnimeController : public Component {
public:
    Handle<Animator> mLeft_Animator, mRight_Animator, sLeft_Animator, sRight_Animator;
    Handle<Image> LeftColorArrow, RightColorArrow, LeftStanceArrow, RightStanceArrow;
    /// At rest, and pressed.
    std::array<Ref<Texture>, 2> arrowSprite;
    KORDO_FIELDS(mLeft_Animator, mRight_Animator, sLeft_Animator, sRight_Animator, LeftColorArrow, RightColorArrow,
                 LeftStanceArrow, RightStanceArrow, arrowSprite)

    void DoButtonPressAnime(bool isRight) { StartRoutine(Press(isRight ? RightColorArrow : LeftColorArrow)); }
    void DoStanceButtonPressAnime(bool isRight) { StartRoutine(Press(isRight ? RightStanceArrow : LeftStanceArrow)); }
    void DoPauseAnime(bool isColor) { PlayOnPair(isColor, "Disabled"); }
    void DoRePlayAnime(bool isColor) { PlayOnPair(isColor, "Normal"); }
    static Routine WaitToPlayOtherAnime(float delay, Handle<Animator> animator, std::string clipName);

    void OnDisable() override;

private:
    Routine Press(Handle<Image> arrow);
    void PlayOnPair(bool isColor, std::string_view stateName);
};

struct LockMsgText {
    Handle<Text> Txt;
    /// The rows of the text table that this line can show.
    std::vector<int> LanguageIndex;
    KORDO_FIELDS(Txt, LanguageIndex)
};

/// Says how a colour is earned, from the third colour on.
class LockMsgUI : public Component {
public:
    std::vector<LockMsgText> lockMsgText;
    KORDO_FIELDS(lockMsgText)

    void Open(const CharacterInfo* aCharacter, int aSelectSkin);
    void Close() { Object().SetActive(false); }
};

/// Pages over the main menu that tell which skins were earned.
class UnLockSkinUI : public Component {
public:
    Handle<Text> msgText;
    Ref<AudioClip> confirmSound;
    KORDO_FIELDS(msgText, confirmSound)

    void SetMsg(std::vector<std::string> msgs, DefaultMainMenuScreen* menuScreen);
    /// Turns the page. After the last it tells the menu and hides.
    void ConfirmBtnDown();

    void OnFixedStep() override;

private:
    std::vector<std::string> _msgs;
    int nowShowMsgIndex = 0;
    Handle<DefaultMainMenuScreen> _menuScreen;
};
