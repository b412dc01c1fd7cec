/// The title screen. On the first launch an agreement covers it until the player has answered.
#pragma once

#include "platform/audio/audio_clip.h"
#include "screens/screen_kinds.h"

class Toggle;

class TextureIntroScreen : public IntroScreen {
public:
    Ref<AudioClip> onLoadSound, music;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    Handle<SceneObject> AgreeNoticeUI, HealtyUI;
    /// On later launches, start needs the toggle in this group to be on; the notice says so.
    Handle<SceneObject> ToggleGroup;
    Handle<Toggle> agreeToggle;
    Handle<SceneObject> agreeToggleNoticeUI;
    /// Start is refused while either is open.
    Handle<SceneObject> CustomerSubmitUI, PrivateSubmitUI;
    /// Each is hidden while its page has no address.
    Handle<SceneObject> agreementLink, privacyLink;
    KORDO_FIELDS_WITH_BASE(IntroScreen, onLoadSound, music, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic,
                           AgreeNoticeUI, HealtyUI, ToggleGroup, agreeToggle, agreeToggleNoticeUI, CustomerSubmitUI,
                           PrivateSubmitUI, agreementLink, privacyLink)

    bool isFirstOpenApp = true;
    bool canStart = false;

    void OnShow() override;

    void PressToStart();
    void DoAgreePrivateNotice();
    /// Quits.
    void NoAgreePrivateNotice();
    void DoOpenCustomSubmitUI();
    void DoOpenPrivateSubmitUI();
    void DoCloseAgreeToggleNoticeUI();

private:
    Routine CloseHealthNotice();
    void Start();

    bool hasStarted = false;
};
