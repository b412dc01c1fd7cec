/// The main menu: a wheel of modes beside a fighter. It hands the choice to the menu flow, and stays behind the flow's
/// panels until a mode starts.
#pragma once

#include "core/menu_flow.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/template.h"
#include "screens/screen_kinds.h"

class Button;
class ButtonMenu;
class CustomTutorialScreen;
class DefaultSteamInviteNoticeUI;
class GameOpeningMsg;
class Light;
class NewSpinUI;
class SpinningBackGround;

class DefaultMainMenuScreen : public MainMenuScreen {
public:
    Ref<AudioClip> onLoadSound, music, selectSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    Handle<Button> buttonNetwork, buttonBluetooth;
    Handle<NewSpinUI> spinUI;
    /// The wheel and its buttons, which make way for the flow's panels, and the menu that binds keys to them.
    Handle<SceneObject> controls;
    Handle<ButtonMenu> keyBindings;
    /// Seconds left in which confirm is ignored, so that the press that led here chooses nothing.
    float enableSubmitBtnDelayTime = 0.5f;
    /// Builds the fighter's model at the start.
    bool showsDisplayModel = false;
    Handle<Light> ModelDirectionalLight;
    Handle<Image> characterTexture;
    Handle<SpinningBackGround> movingBackGround;
    Handle<DefaultSteamInviteNoticeUI> _steamInviteNoticeUI;
    Handle<GameOpeningMsg> OpeningMsgObj;
    /// Shown once, over the first main menu of an installation.
    Template<CustomTutorialScreen> tutorialUI;
    Handle<SceneObject> AgeMsgObj;
    KORDO_FIELDS_WITH_BASE(MainMenuScreen, onLoadSound, music, selectSound, stopPreviousSoundEffectsOnLoad,
                           delayBeforePlayingMusic, buttonNetwork, buttonBluetooth, spinUI, controls, keyBindings,
                           enableSubmitBtnDelayTime, showsDisplayModel, ModelDirectionalLight, characterTexture,
                           movingBackGround, _steamInviteNoticeUI, OpeningMsgObj, tutorialUI, AgeMsgObj)

    Handle<SceneObject> displayModel;
    Handle<CustomTutorialScreen> tempTutorialUI;
    /// While either is set the menu leaves the input to that message.
    bool isShowingUnlockSkinMsg = false;
    bool onShowSteamInviteNoticeUI = false;

    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnLateFrame() override;
    void DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                       const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) override;
    /// Only confirm counts: the wheel turns through its arrow buttons.
    virtual void CustomMoveCursor(int player, float horizontalAxis, float verticalAxis, bool horizontalAxisDown,
                                  bool verticalAxisDown, bool confirmButtonDown, bool cancelButtonDown,
                                  const Ref<AudioClip>& sound);

    /// Only while the wheel is on versus.
    void GoToVersusModeScreen() override;
    void GoToBiographyScreen();

    /// Exit asks first, as the back key does.
    void MenuSelect(MenuOptions option);
    /// The same without the sound. Does nothing during an online match.
    void ActualMethod(MenuOptions option);
    void UnlockMsgIsDone() { isShowingUnlockSkinMsg = false; }
    void OpeningMsgIsDone();
    void DoShowSteamNoticeUI() { ShowInvitation(true); }
    void OnCloseSteamNoticeUI() { ShowInvitation(false); }
    void DoOpenAgeMsg(bool open);
    /// Stands a fighter at the world's origin, idling.
    void InitMenuDisplayModel();
    void LoadAds() {}
    void ShowAds() {}

private:
    void ShowRandomPicture();
    void ShowTutorialOnce();
    void ShowInvitation(bool open);
    bool HasMessage() const;

    bool FIsStart = false;
};
