/*
 * Keeps a host's room open while the lobby is closed. `SetIsHaveRoom(true)` copies the lobby's
 * settings and puts the overlay up; the room events then move the overlay between its states.
 * `ChkRoom` hands the room back when the lobby is open again, as if it had just been created, and
 * lets the kept one go. The overlay handle may be null at any time, so each use tests it first.
 */
#include "online/network_room_manager.h"

#include "core/delayed_actions.h"
#include "core/overlay.h"
#include "core/seams/screen_flow.h"
#include "core/subsystems.h"
#include "online/lobby/network_screen.h"
#include "online/lobby/panels/network_room_status_screen.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"

NetworkRoomManager& NetworkRoomManager::Ins() {
    static NetworkRoomManager instance;
    return instance;
}

bool NetworkRoomManager::IsRoomHavePlayer() { return NetworkMgr::Ins().PlayerCount() > 1; }

void NetworkRoomManager::SetIsHaveRoom(bool value) {
    isHaveRoom = value;
    // With `value` false the lobby is not looked up, so letting a room go leaves the earlier
    // copies as they were. `match` and `QualityID` are not copied here: whoever keeps the room
    // sets them before `ChkRoom` needs them.
    if (const NetworkScreen* lobby = value ? NetworkScreen::Ins.Get() : nullptr) {
        // The check counts frames in which `isConnected()` is false, and that is also so in a room
        // whose match has not begun.
        Kordo::IsChkConnect = false;
        SteamID = lobby->SteamID;
        ImgHeadData = lobby->ImgHeadData;
        Password = lobby->Password;
        AreaID = lobby->AreaID;
        PlayerReadyState = 0;
        // One that still tells of an earlier room's end.
        DestroyRoomStatusScreen();
    }
    ChkRoomStatus();
}

void NetworkRoomManager::ChkRoomStatus() {
    if (!isHaveRoom) return DestroyRoomStatusScreen();
    if (!networkRoomStatusScreen) CreateRoomStatusScreen();
    // Creation may have given up for want of a canvas or a fitting template, hence the second
    // test.
    if (networkRoomStatusScreen) networkRoomStatusScreen->SetStatusScreenSibling();
}

void NetworkRoomManager::CreateRoomStatusScreen() {
    if (!Kordo::processControlConfig || !Kordo::canvas) return;
    const KordoScreen* original = Kordo::Flow().RoomStatusScreenTemplate();
    networkRoomStatusScreen = dynamic_cast<NetworkRoomStatusScreen*>(Instantiate(original, &Kordo::canvas->Object()));
    if (!networkRoomStatusScreen) return;
    networkRoomStatusScreen->OnShow();
    // An opponent may be inside already: a count of 2 opens with the match found, a count of 1
    // with waiting.
    networkRoomStatusScreen->SetState(IsRoomHavePlayer() ? NetworkRoomShowState::MatchFound
                                                         : NetworkRoomShowState::WaitingForPlayer);
}

void NetworkRoomManager::DestroyRoomStatusScreen() {
    if (networkRoomStatusScreen) networkRoomStatusScreen->Object().Destroy();
    networkRoomStatusScreen = nullptr;
}

bool NetworkRoomManager::ChkRoom() {
    NetworkScreen* lobby = NetworkScreen::Ins;
    if (!isHaveRoom || !lobby) return false;
    // The room ended while the host was away, so its remains and the overlay go and the caller
    // carries on without a room.
    if (!Kordo::isConnecting()) {
        SetIsHaveRoom(false);
        return false;
    }

    Kordo::ClearSynchronizedAction();
    // The settings go back before `OnMatchCreated`, so that the lobby already holds them when it
    // takes the room.
    lobby->QualityID = QualityID;
    lobby->Password = Password;
    lobby->IsLock = !Password.empty();
    lobby->SetScreenMode(NetworkScreenMode::Room);
    lobby->OnMatchCreated(match);
    if (IsRoomHavePlayer()) ResumeWithOpponent();
    // Comes last because the lobby now owns the room. This removes the overlay and leaves the
    // connection alone.
    SetIsHaveRoom(false);
    return true;
}

// Taking the room as just created has begun a new frame loop, whose phases are none until both sides are paired in
// the room again; the page shows whoever came while the host was away. The host is back as a newcomer is, with the
// whole time to declare ready before its side goes to the next in line.
void NetworkRoomManager::ResumeWithOpponent() {
    // The last argument is false because the frame loop has already begun; true would initialise
    // it a second time.
    Kordo::StartNetworkGame(ResumeFadeTime, KeeperPlayer, false, false);
    NetworkMgr::Ins().InitStayInRoomTime();
    RefreshRoomPage();
}

bool NetworkRoomManager::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                       const InputTable& player2PreviousInputs,
                                       const InputTable& player2CurrentInputs) const {
    return networkRoomStatusScreen &&
           networkRoomStatusScreen->DoFixedUpdateA(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                                   player2CurrentInputs);
}

bool NetworkRoomManager::IsYesNoState() const {
    return networkRoomStatusScreen && networkRoomStatusScreen->State() == NetworkRoomShowState::YesNo;
}

bool NetworkRoomManager::GetSelectYes() const { return NetworkRoomStatusScreen::SelectYes; }

void NetworkRoomManager::RefrashLanguge() const {
    if (networkRoomStatusScreen) networkRoomStatusScreen->RefreshLanguge();
}

void NetworkRoomManager::SetJoinPlayerInfo(int /*playerNum*/, const std::string& /*aSteamID*/,
                                           const Bytes& /*aImgData*/) const {
    // A second arrival must neither close the question nor prolong the first one's wait.
    if (networkRoomStatusScreen && networkRoomStatusScreen->State() == NetworkRoomShowState::WaitingForPlayer) {
        networkRoomStatusScreen->SetState(NetworkRoomShowState::MatchFound);
    }
}

void NetworkRoomManager::SetPlayerReady() {
    NetworkScreen::PlaySelectAudio();
    PlayerReadyState = 1;
}

void NetworkRoomManager::OnPlayerDisconnectedFromMatch(int /*playerNum*/) const {
    // Someone leaving matters once the host is alone. With 2 still counted the state stays as it
    // is.
    if (networkRoomStatusScreen && !IsRoomHavePlayer()) {
        networkRoomStatusScreen->SetState(NetworkRoomShowState::WaitingForPlayer);
    }
}

void NetworkRoomManager::OnPhotonDisconnected() const {
    // Looks the overlay up when the delay is over and not when the report is queued, since it may
    // be removed or replaced in between.
    const auto report = [] {
        if (NetworkRoomStatusScreen* overlay = Ins().networkRoomStatusScreen) {
            overlay->SetState(NetworkRoomShowState::Disconnected);
        }
    };
    Kordo::DelayLocalAction(report, NetworkScreen::SettleSteps);
}

void NetworkRoomManager::OnPhotonError() const {
    Kordo::DisconnectOnline();
    OnPhotonDisconnected();
}
