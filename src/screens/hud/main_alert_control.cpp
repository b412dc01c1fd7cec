/*
 * Puts up the big announcements of a match, one at a time. `state.mainAlertStatus` names the one
 * on show, and each new one first calls DoResetStatus, which reads it to know what to hide. A
 * round is announced in stages: DoFixedUpdate counts down to the banner and the text, then raises
 * the text's alpha step by step.
 */
#include "screens/hud/main_alert_control.h"

#include "core/config.h"
#include "netcode/flux_capacitor.h"
#include "online/online_operations.h"
#include "platform/animation/animator.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/widgets/show.h"

namespace {

constexpr char RoundBanner[] = "Type1";
constexpr char FightBanner[] = "Type2";

/// Counts a running timer down by one step. True in the step in which it ends.
bool RunsOut(float& timer) {
    if (timer <= 0) return false;
    // Stopping at exactly 0 makes the test below reliable. With steps of 0.02, a timer of 0.03
    // goes to 0.01, then to 0 with true, and after that gives false.
    timer = std::max(timer - Time::FixedStep(), 0.0f);
    return timer == 0;
}

}  // namespace

void MainAlertControl::NewRound(bool isFinal, int round) {
    // Has to run before `state` is replaced, or the old status would be lost and its display left
    // up.
    DoResetStatus();
    state = {.mainAlertStatus = MainAlertStatus::ShowRound};
    if (Kordo::isConnected() && !Kordo::fluxCapacitor->IsCanSee()) return;

    SetShown(BackGroup, true);
    if (isFinal || round == 1) {
        PlayBanner(RoundBanner);
    } else {
        state.DelayPlayBackAnime_Time = delayPlayBackAnime;
    }
    SetShown(roundGroup, true);
    // Must be above 0: RunsOut ignores a timer that starts at 0, and the round's text would not
    // fade in. What to fade is picked now and used when the time is up.
    state.DelayFadeIn_Time = roundActiveTime;
    FFadeImageObj = isFinal ? finalRoundImage : roundImgae;
    FFadeText = isFinal ? nullptr : roundNumText.Get();
    SetText(FFadeText, std::to_string(round));
}

void MainAlertControl::ShowFight() {
    DoResetStatus();
    state.mainAlertStatus = MainAlertStatus::ShowFight;
    // It is still up when its frame is simulated again.
    if (!fightDisplay || fightDisplay->IsActiveSelf()) return;
    SetShown(BackGroup, true);
    PlayBanner(FightBanner);
    SetShown(fightDisplay, true);
    SetShown(fightFireFX, true);
}

void MainAlertControl::ShowPlayerWin(int player, const std::string& winner) {
    DoResetStatus();
    const int number = player == 1 ? StoryPlayer1 : player;
    const bool isNamed = number <= StoryPlayer1 && winnerName && !winner.empty();
    if (isNamed) {
        // Localized first, so the translated text has to hold the placeholder: "%character% wins"
        // with Hero gives "Hero wins".
        winnerName->text = ReplaceAll(Kordo::LocalizedText(victoryText), "%character%", winner);
    } else if (!winDisplay || !HasIndex(winTexture, number - 1) || !winTexture[number - 1]) {
        return Log::Error("Please Update Player Win Image!!");
    } else {
        winDisplay->sprite = winTexture[number - 1];
        winDisplay->SetNativeSize();
    }
    // ShowWin activates winDisplay's object in either case, so with a named winner its image is
    // turned off and the name stands in.
    if (winDisplay) winDisplay->SetEnabled(!isNamed);
    SetShown(winnerName, isNamed);
    // DoResetStatus leaves this one up; CloseAll takes it down.
    if (number <= StoryPlayer1) SetShown(winBack, true);
    Announce(MainAlertStatus::ShowWin);
}

void MainAlertControl::Announce(MainAlertStatus status) {
    DoResetStatus();
    SetShown(DisplayOf(status), true);
    state.mainAlertStatus = status;
}

SceneObject* MainAlertControl::DisplayOf(MainAlertStatus status) const {
    switch (status) {
        case MainAlertStatus::ShowWin: return winDisplay ? &winDisplay->Object() : nullptr;
        case MainAlertStatus::ShowKO: return koDisplay;
        case MainAlertStatus::ShowFight: return fightDisplay;
        case MainAlertStatus::TimeOver: return timeOverDisplay;
        case MainAlertStatus::DrawGame: return drawGameDisplay;
        case MainAlertStatus::Perfect: return perfectDisplay;
        default: return nullptr;
    }
}

void MainAlertControl::DoResetStatus() {
    // Set to None before anything closes, so a second call in a row does nothing.
    const MainAlertStatus status = std::exchange(state.mainAlertStatus, MainAlertStatus::None);
    if (status == MainAlertStatus::None) return;
    if (status == MainAlertStatus::ShowRound) return CloseRoundUI();
    CloseAlertUI(DisplayOf(status));
    if (status == MainAlertStatus::ShowFight) CloseAlertUI(fightFireFX);
}

void MainAlertControl::CloseAll() {
    DoResetStatus();
    SetShown(winBack, false);
}

void MainAlertControl::CloseAlertUI(SceneObject* display) {
    SetShown(BackGroup, false);
    SetShown(display, false);
}

void MainAlertControl::CloseRoundUI() {
    CloseRoundTextUI();
    CloseAlertUI(roundGroup);
}

void MainAlertControl::CloseRoundTextUI() {
    SetShown(roundImgae, false);
    SetShown(roundNumText, false);
    SetShown(finalRoundImage, false);
}

void MainAlertControl::PlayBanner(const char* animation) {
    if (Animator* animator = BackGroup ? BackGroup->Get<Animator>() : nullptr) animator->Play(animation);
}

void MainAlertControl::DelayFadeIn(float fadeSpeed, SceneObject* imageObject, Text* text) {
    _fadeImage = imageObject ? imageObject->Get<Image>() : nullptr;
    _fadeText = text;
    _fadeSpeed = fadeSpeed;
    for (Graphic* graphic : std::initializer_list<Graphic*>{_fadeImage, _fadeText}) {
        // Transparent before it is shown, so it doesn't flash at full strength.
        if (graphic) graphic->color = Color::White().WithAlpha(0);
        SetShown(graphic, true);
    }
}

void MainAlertControl::StepFade() {
    for (Graphic* graphic : std::initializer_list<Graphic*>{_fadeImage, _fadeText}) {
        // The speed is per step and not per second: 0.05 takes about 20 steps to full alpha.
        if (graphic) graphic->color.a = std::min(graphic->color.a + _fadeSpeed, 1.0f);
    }
}

void MainAlertControl::DoFixedUpdate() {
    // Goes first, so a fade that starts in this step gains its first alpha in the next.
    StepFade();
    if (RunsOut(state.DelayPlayBackAnime_Time)) PlayBanner(RoundBanner);
    if (RunsOut(state.DelayFadeIn_Time)) {
        CloseRoundTextUI();
        DelayFadeIn(roundFadeInSpeed, FFadeImageObj, FFadeText);
    }
}

void NotTrainingModeHide::OnStart() {
    if (Kordo::gameMode != GameMode::TrainingRoom) Object().SetActive(false);
}
