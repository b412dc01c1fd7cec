/*
 * Tracks a room that stays open while the player is elsewhere, and asks whether to go to a match
 * once one is found. SetState is the single place where the state changes: it updates the text,
 * shows the matching controls and restarts the clocks. OnFrame then acts on those clocks, by
 * blinking, giving up or removing an ended room. Input arrives through DoFixedUpdateA, which opens
 * the question or passes the press on to it. The answers come back through OnYesAction and
 * OnNoAction.
 */
#include "online/lobby/panels/network_room_status_screen.h"

#include <limits>

#include "core/camera_fade.h"
#include "core/game_time.h"
#include "core/players.h"
#include "core/seams/screen_flow.h"
#include "core/subsystems.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "online/disconnect_handling.h"
#include "online/lobby/panels/search_panels.h"
#include "online/lobby_access.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

using Shown = NetworkRoomShowState;

/// Seconds.
constexpr float MaxWaitForPlayer = 1800;
// Counted from the last frame in which the client was still connecting, unlike the limit above,
// which counts from the start of the wait.
constexpr float MaxOutsideRoom = 30;
constexpr float MaxWaitForAnswer = 30;
constexpr float EndMessageTime = 15;
/// "Match Found", nothing, "Press Start", nothing.
constexpr float MathchFoundStepTime[] = {2, 0.5f, 2, 0.5f};

bool IsEnd(Shown state) {
    return state == Shown::MatchCancel || state == Shown::RoomTimeout || state == Shown::Disconnected;
}

bool IsStartDown(int player) {
    const KordoController* controller = Kordo::GetController(player);
    return controller && controller->GetButtonDown(ButtonPress::Start);
}

}  // namespace

void NetworkRoomStatusScreen::OnShow() {
    networkYesNoScreen->Init();
    // Without these two actions the question panel would fall back on switching pages of the lobby
    // screen.
    networkYesNoScreen->YesAction = {this, &NetworkRoomStatusScreen::OnYesAction};
    networkYesNoScreen->NoAction = {this, &NetworkRoomStatusScreen::OnNoAction};
    RefreshLanguge();
}

void NetworkRoomStatusScreen::RefreshLanguge() {
    KordoScreen::OnShow();
    InitUILanguae();
    ChangeStringLanguage("WaitingForPlayerStr", WaitingForPlayerStr);
    ChangeStringLanguage("MatchFoundStr", MatchFoundStr);
    ChangeStringLanguage("PressStartStr", PressStartStr);
    ChangeStringLanguage("MatchCancelStr", MatchCancelStr);
    ChangeStringLanguage("RoomTimeoutStr", RoomTimeoutStr);
    ChangeStringLanguage("DisconnectedStr", DisconnectedStr);
    // Has to follow the string changes, because it copies the current state's string into the
    // label.
    SetStateText();
}

void NetworkRoomStatusScreen::SetStateText() {
    const auto [text, color] = StateText();
    LblStatusMsg->text = text;
    LblStatusMsg->color = color;
    SetStatusScreenSibling();
}

std::pair<std::string, Color> NetworkRoomStatusScreen::StateText() const {
    switch (state) {
        case Shown::None: break;
        case Shown::WaitingForPlayer: return {WaitingForPlayerStr, WaitingColor};
        case Shown::MatchFound:
        // The text stays up behind the question, without blinking.
        case Shown::YesNo: return {MatchFoundStr, MatchFoundColor};
        case Shown::MatchCancel: return {MatchCancelStr, DisconnectedColor};
        case Shown::RoomTimeout: return {RoomTimeoutStr, DisconnectedColor};
        case Shown::Disconnected: return {DisconnectedStr, DisconnectedColor};
    }
    // Also for a state that has no row.
    return {"", Color::Clear()};
}

void NetworkRoomStatusScreen::SetStatusScreenSibling() { Object().SetSiblingIndex(std::numeric_limits<int>::max()); }

void NetworkRoomStatusScreen::SetState(NetworkRoomShowState aState) {
    // The first reason for an end is the one shown. OnNoAction sets MatchCancel and then
    // disconnects, and a Disconnected that follows from this must not replace it.
    if (aState == Shown::Disconnected && IsEnd(state)) return;
    state = aState;
    networkYesNoScreen->Object().SetActive(state == Shown::YesNo);
    BtnStart->Object().SetActive(state == Shown::MatchFound);
    SetStateText();
    FStateActStep = 0;
    // The blinking runs on game time and the limits on real time, so a paused game stops the
    // blinking but not the timeouts.
    FStateTime = Time::Now();
    FStartStateTime = FWaitInRoomTime = Time::Real();
    if (IsEnd(state)) NetworkRoomManager::Ins().ForgetRoom();
}

void NetworkRoomStatusScreen::OnFrame() {
    // The menu's panels come without a screen switch.
    SetStatusScreenSibling();
    const float seconds = Time::Real() - FStartStateTime;
    if (state == Shown::WaitingForPlayer) {
        WaitForPlayer(seconds);
    } else if (IsEnd(state)) {
        if (seconds > EndMessageTime) NetworkRoomManager::Ins().SetIsHaveRoom(false);
    } else if ((state == Shown::MatchFound || state == Shown::YesNo) && seconds > MaxWaitForAnswer) {
        // No answer counts as no. Opening the question restarts the clock: a match found at 0 and
        // a question opened at 29 seconds leave until 59.
        OnNoAction();
    } else if (state == Shown::MatchFound) {
        Blink();
    }
}

// Gives up after too long a wait in total, or too long outside a room. If both limits have passed,
// the timeout is reported. The state is set before disconnecting so that this reason stays.
void NetworkRoomStatusScreen::WaitForPlayer(float seconds) {
    if (Kordo::isConnecting()) FWaitInRoomTime = Time::Real();
    if (seconds <= MaxWaitForPlayer && Time::Real() - FWaitInRoomTime <= MaxOutsideRoom) return;
    SetState(seconds > MaxWaitForPlayer ? Shown::RoomTimeout : Shown::Disconnected);
    Kordo::DisconnectOnline();
}

void NetworkRoomStatusScreen::Blink() {
    // Step 0 is the text that SetStateText has already drawn. One round takes 2 + 0.5 + 2 + 0.5 =
    // 5 seconds and then starts over.
    if (Time::Now() - FStateTime <= MathchFoundStepTime[FStateActStep]) return;
    FStateTime = Time::Now();
    FStateActStep = (FStateActStep + 1) % Count(MathchFoundStepTime);
    const std::string texts[] = {MatchFoundStr, "", PressStartStr, ""};
    LblStatusMsg->text = texts[FStateActStep];
}

bool NetworkRoomStatusScreen::DoFixedUpdateA(const InputTable& player1PreviousInputs,
                                             const InputTable& player1CurrentInputs,
                                             const InputTable& /*player2PreviousInputs*/,
                                             const InputTable& /*player2CurrentInputs*/) {
    // With the question closed, either player's start button may open it, and the input counts as
    // used only if it did open.
    if (!networkYesNoScreen->IsVisible()) return (IsStartDown(1) || IsStartDown(2)) && OpenQuestion();
    MenuPress press = MenuPress::Read(1, player1PreviousInputs, player1CurrentInputs);
    // Only player 1 answers, and sideways movement is removed from the press. While the question
    // is open the input is used up even if nothing was pressed.
    press.horizontal = 0;
    networkYesNoScreen->CustomMoveCursor(press);
    return true;
}

bool NetworkRoomStatusScreen::OpenQuestion() {
    if (state != Shown::MatchFound || IsLoadingBattle() || CameraFade::IsFadeing() ||
        Kordo::Flow().IsRemappingControls())
        return false;
    // SetState activates the panel and restarts the answer clock; the panel's own OnShow then
    // selects its first button.
    SetState(Shown::YesNo);
    networkYesNoScreen->OnShow();
    return true;
}

void NetworkRoomStatusScreen::OnYesAction() {
    SelectYes = true;
    networkYesNoScreen->Object().SetActive(false);
    // The state is still YesNo here, so OnFrame keeps measuring the answer limit. The restart
    // gives the move to the room a full 30 seconds before that counts as a no.
    FStartStateTime = Time::Real();
    // Whatever the player was doing offline ends here.
    if (Kordo::isPaused()) Kordo::PauseGame(false);
    Kordo::Flow().DestroyOptionSettingScreen();
    Kordo::Flow().DestroyScreen();
    Kordo::DoGoToNetworkRoom();
}

void NetworkRoomStatusScreen::OnNoAction() {
    SelectYes = false;
    SetState(Shown::MatchCancel);
    Kordo::DisconnectOnline();
}
