/*
 * Shows one online message at a time and runs the action stored with it once it is confirmed. The
 * button, a confirm key of either player and an expired delay lead to OnOK, which lets go of the
 * pause, runs the action and hides the box unless the action has shown another message. While a
 * pausing box is up, OnFrame renews the pause every frame.
 */
#include "online/lobby/panels/network_message_screen.h"

#include <limits>

#include "core/config.h"
#include "core/game_time.h"
#include "input/ui/button_menu.h"
#include "online/disconnect_handling.h"
#include "online/lobby_access.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr float DeafSeconds = 0.1f;

}  // namespace

void NetworkMessageScreen::Show(const std::string& aMsg, Action aOnOKClick, int aMode, float aDelayDoOkTime,
                                bool IsPause) {
    // Must come before FIsPause is overwritten: the flag still belongs to the message being
    // replaced. If both messages pause, the pause simply carries over.
    if (!IsPause) ReleasePause();
    ++showings;
    OnOkClick = std::move(aOnOKClick);
    FMode = aMode;
    FDelayDoOkTime = aDelayDoOkTime;
    FIsPause = IsPause;
    FStartShowTime = Time::Real();

    const bool hasButton = aMode == MessageMode::OkButton;
    (hasButton ? LblMessage : LblMessage2)->text = aMsg;
    LblMessage->Object().SetActive(hasButton);
    LblMessage2->Object().SetActive(!hasButton);
    BtnOk->Object().SetActive(hasButton);
    BtnOk->marked = true;
    keys->SetEnabled(aMode != MessageMode::Notice);
    shade->SetActive(aMode != MessageMode::Notice);
    Object().SetActive(true);

    HoldPause();
    NetworkScreen::PlayCancelAudio();
    Kordo::config->lockInputs = false;
}

void NetworkMessageScreen::HoldPause() const {
    if (!FIsPause) return;
    // The loading screen must be able to finish behind the box.
    const bool mustRun = IsLoadingBattle();
    // The two are equal just when the time scale is wrong: loading while paused restores
    // gameSpeed, and not loading while unpaused sets 0. Otherwise nothing is touched.
    if (mustRun == Kordo::isPaused()) Kordo::SetTimeScale(mustRun ? Kordo::config->gameSpeed : 0);
}

void NetworkMessageScreen::ReleasePause() {
    // Clearing the flag first makes a second call do nothing, so OnOK followed by OnDestroy
    // unpauses once.
    if (std::exchange(FIsPause, false) && Kordo::config) Kordo::PauseGame(false);
}

void NetworkMessageScreen::OnFrame() {
    if (NetworkScreen::Ins) NetworkScreen::Ins->Object().SetSiblingIndex(std::numeric_limits<int>::max());
    HoldPause();
    if (FDelayDoOkTime <= 0) return;
    FDelayDoOkTime -= Time::RealDelta();
    if (FDelayDoOkTime <= 0) OnOK();
}

void NetworkMessageScreen::DoFixedUpdate(const InputTable& player1PreviousInputs,
                                         const InputTable& player1CurrentInputs,
                                         const InputTable& player2PreviousInputs,
                                         const InputTable& player2CurrentInputs) {
    if (MenuPress::Read(1, player1PreviousInputs, player1CurrentInputs).confirm ||
        MenuPress::Read(2, player2PreviousInputs, player2CurrentInputs).confirm) {
        OnConfirmKey();
    }
}

void NetworkMessageScreen::OnConfirmKey() {
    if (Time::Real() - FStartShowTime >= DeafSeconds) OnOK();
}

void NetworkMessageScreen::OnOK() {
    // Released before the action runs, so that a pausing message shown by the action keeps its own
    // pause.
    ReleasePause();
    const int shownBefore = showings;
    // The member is emptied before the call, so an action that calls Show can store its successor
    // here without losing it.
    std::exchange(OnOkClick, nullptr)();
    // The action may have put the next message into this box, which then stays up.
    if (showings == shownBefore) Object().SetActive(false);
    NetworkScreen::PlaySelectAudio();
}
