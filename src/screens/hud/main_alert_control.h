/// The big announcements in the middle of the battle HUD. One is up at a time; the HUD decides for how long.
#pragma once

#include <vector>

#include "platform/base/enum.h"
#include "platform/base/fields.h"
#include "platform/content/asset.h"
#include "platform/scene/scene_object.h"

class Animator;
class Image;
class Text;
class Texture;

KORDO_ENUM(MainAlertStatus, ShowRound, ShowWin, ShowKO, ShowFight, TimeOver, DrawGame, Perfect, None);

class MainAlertControl : public Component {
public:
    /// Everything a frame can change. Snapshots copy it whole, and leave the objects as they are.
    struct State {
        MainAlertStatus mainAlertStatus = MainAlertStatus::None;
        /// Seconds until the banner opens, and until the round's words fade in.
        float DelayPlayBackAnime_Time = 0;
        float DelayFadeIn_Time = 0;
        KORDO_STATE_FIELDS(mainAlertStatus, DelayPlayBackAnime_Time, DelayFadeIn_Time)
    };
    State state;

    /// The banner behind the round and the fight. Its animator has the states "Type1" and "Type2".
    Handle<SceneObject> BackGroup;
    /// Seconds by which the banner waits for the view to clear between rounds.
    float delayPlayBackAnime = 0;
    Handle<SceneObject> roundGroup, roundImgae, finalRoundImage;
    Handle<Text> roundNumText;
    /// Seconds before the round's words fade in, and the opacity that they gain in each step.
    float roundActiveTime = 0;
    float roundFadeInSpeed = 1;
    Handle<SceneObject> winBack;
    Handle<Image> winDisplay;
    /// Unused; player 2 wins; player 1 wins; the story's player loses.
    std::vector<Ref<Texture>> winTexture;
    Handle<SceneObject> koDisplay, fightDisplay, fightFireFX, perfectDisplay, timeOverDisplay, drawGameDisplay;
    KORDO_FIELDS(BackGroup, delayPlayBackAnime, roundGroup, roundImgae, finalRoundImage, roundNumText, roundActiveTime,
                 roundFadeInSpeed, winBack, winDisplay, winTexture, koDisplay, fightDisplay, fightFireFX,
                 perfectDisplay, timeOverDisplay, drawGameDisplay)

    /// The story's winners are numbered from here on.
    static constexpr int StoryPlayer1 = 3;

    void NewRound(bool isFinal, int round);
    void ShowFight();
    void ShowKO() { Announce(MainAlertStatus::ShowKO); }
    void ShowPerfect() { Announce(MainAlertStatus::Perfect); }
    void ShowTimeOver() { Announce(MainAlertStatus::TimeOver); }
    void ShowDrawGame() { Announce(MainAlertStatus::DrawGame); }
    void ShowPlayerWin(int player);

    /// Takes down whatever is up.
    void DoResetStatus();
    void CloseRoundUI();
    /// Takes down whatever is up, the winner's background too: for a HUD that is hidden, and so no longer steps the
    /// timers that would end its announcements.
    void CloseAll();
    void CloseRoundTextUI();

    /// Shows the two, either of which may be null, from transparent white on.
    void DelayFadeIn(float fadeSpeed, SceneObject* imageObject, Text* text);
    void DoFixedUpdate();

private:
    SceneObject* DisplayOf(MainAlertStatus status) const;
    void Announce(MainAlertStatus status);
    void CloseAlertUI(SceneObject* display);
    void PlayBanner(const char* animation);
    void StepFade();

    Handle<Image> _fadeImage;
    Handle<Text> _fadeText;
    float _fadeSpeed = 0;
    /// What fades in when `DelayFadeIn_Time` runs out.
    Handle<SceneObject> FFadeImageObj;
    Handle<Text> FFadeText;
};

/// Hides its object outside the training mode.
class NotTrainingModeHide : public Component {
public:
    void OnStart() override;
};
