/*
 * Runs the lobby as a set of pages, of which SetScreenMode shows one, with overlays and a message
 * box above them. OnShow publishes the screen as Ins and prepares the pages and overlays; after
 * that DoFixedUpdate sends each step's input to a single receiver. A lost connection or a full
 * room goes through LeaveWith, which shows a message whose action is GoBack, and GoBack deals with
 * the connection before it closes the screen.
 */
#include "online/lobby/network_screen.h"

#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/seams/screen_flow.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/disconnect_handling.h"
#include "online/friends/steam_manager.h"
#include "online/lobby/avatar.h"
#include "online/lobby/lobby_texts.h"
#include "online/lobby/panels/entry_panels.h"
#include "online/lobby/panels/network_create_room_screen.h"
#include "online/lobby/panels/network_lobby_screen.h"
#include "online/lobby/panels/network_message_screen.h"
#include "online/lobby/panels/search_panels.h"
#include "online/lobby/text_entry_panel.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/online_operations.h"
#include "platform/base/log.h"
#include "platform/rooms/photon_network.h"
#include "platform/scene/time.h"
#include "platform/store/store_client.h"

namespace {

constexpr float PingInterval = 1;
constexpr int MillisecondsPerQuality = 100;
/// A round trip between peers rates best up to the first, and one worse with each of the second.
constexpr int BestCentiseconds = 16;
constexpr int CentisecondsPerQuality = 5;

// Copies of the screen's clips, taken in OnShow, so that the static Play functions need no screen
// at hand.
Ref<AudioClip> MoveAudioS, SelectAudioS, CancelAudioS;
bool IsPlayAudio = true;

void PlayIfSet(const Ref<AudioClip>& clip) {
    if (clip && IsPlayAudio) Kordo::PlaySound(clip);
}

/// The lists can also be the first page of a lobby, after a match that lost its connection.
bool OpensConnection(NetworkScreenMode mode) {
    const bool isList = mode == NetworkScreenMode::Lobby || mode == NetworkScreenMode::QuickMatch;
    return mode == NetworkScreenMode::Main || (isList && PhotonNetwork::IsDisconnected());
}

}  // namespace

std::vector<NetworkScreen::Page> NetworkScreen::Pages() const {
    using Mode = NetworkScreenMode;
    return {{Mode::Lobby, networkLobbyScreen},
            {Mode::Room, networkRoomScreen},
            {Mode::CreateRoom, networkCreateRoomScreen},
            {Mode::Main, networkMainScreen},
            {Mode::QuickMatch, networkQuickMatchScreen},
            {Mode::YesNo, networkYesNoScreen},
            {Mode::SelectServer, networkSelectServerScreen}};
}

// InputReceiver offers them the input in this order.
std::vector<LobbyPanel*> NetworkScreen::Overlays() const {
    return {networkFilterScreen, networkPasswordScreen, networkSearchRoomScreen};
}

void NetworkScreen::OnShow() {
    KordoScreen::OnShow();
    // Comes before the panels' Init, so that they find the tables already translated.
    LobbyTexts::Translate(*this);
    Kordo::Flow().AddShowScreen(this);
    Ins = this;
    MoveAudioS = MoveAudio;
    SelectAudioS = SelectAudio;
    CancelAudioS = CancelAudio;

    for (const Page& page : Pages()) page.panel->Init();
    for (LobbyPanel* overlay : Overlays()) overlay->Init();
    TakeIdentity();
    networkMessageScreen->Object().SetActive(false);
    // No page has this mode, so whichever page is visible gets hidden.
    SetScreenMode(NetworkScreenMode::None);
    ResetMatchName();
}

void NetworkScreen::TakeIdentity() {
    const bool hasStore = SteamManager::Initialized();
    // One name for the one identity, with or without the store's client and whether or not it reaches the server.
    SteamID = Store::LocalName();
    ImgHeadData = hasStore ? EncodeAvatar(SteamManager::GetUserAvatar()->Pixels()) : Bytes();
    // Decoded from the encoded bytes, so the player's own picture is the scaled JPEG that peers
    // would see. Without the store's client the bytes are empty and there is no picture.
    ImgHead = DecodeAvatar(ImgHeadData);
}

void NetworkScreen::OnDestroy() {
    // A screen that a newer one has replaced must not stop the newer one's search.
    if (Ins == this) StopSearchingMatchGames();
}

void NetworkScreen::SetScreenMode(NetworkScreenMode aMode) {
    if (OpensConnection(aMode)) {
        Kordo::ChkOnlineObject();
        if (Kordo::ConnectOnline()) Kordo::OpenConnection();
    }
    // Stored before the pages' OnShow and OnHide run, so that they already read the new mode.
    FScreenMode = aMode;
    backdrop->SetActive(IsNetworkMode());
    for (LobbyPanel* overlay : Overlays()) overlay->Object().SetActive(false);
    for (const Page& page : Pages()) {
        if (page.mode == aMode) {
            page.panel->Object().SetActive(true);
            // Runs even if the page was visible before, so setting the current mode again
            // refreshes its page.
            page.panel->OnShow();
        } else if (page.panel->IsVisible()) {
            page.panel->OnHide();
            page.panel->Object().SetActive(false);
        }
    }
}

Action NetworkScreen::GoTo(NetworkScreenMode aMode) {
    return {this, [this, aMode] { SetScreenMode(aMode); }};
}

void NetworkScreen::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                  const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) {
    ChkPing();
    // Entering a room restarts the frame loop, and in its first frame a button that is still held looks newly pressed.
    if (Kordo::fluxCapacitor->GetNowApplyFrame() == 0) return;
    if (KordoScreen* receiver = InputReceiver()) {
        receiver->DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs,
                                player2CurrentInputs);
    }
}

KordoScreen* NetworkScreen::InputReceiver() const {
    // A message takes the input from everything below it, except a notice, which leaves the
    // overlays and pages usable.
    if (IsMessageMode() && networkMessageScreen->Mode() != MessageMode::Notice) return networkMessageScreen;
    for (LobbyPanel* overlay : Overlays()) {
        if (overlay->IsVisible()) return overlay;
    }
    for (const Page& page : Pages()) {
        if (page.mode == FScreenMode && page.panel->IsVisible()) return page.panel;
    }
    return nullptr;
}

bool NetworkScreen::IsMessageMode() const { return networkMessageScreen && networkMessageScreen->IsVisible(); }

void NetworkScreen::ShowMessage(const std::string& aMsg, Action aOnOKClick, int aMode, float aDelayDoOkTime,
                                bool IsPause) {
    networkMessageScreen->Show(aMsg, std::move(aOnOKClick), aMode, aDelayDoOkTime, IsPause);
}

void NetworkScreen::ShowMessageDelay(const std::string& aMsg, Action aOnOKClick) {
    StartRoutine(WaitToShowMessage(aMsg, std::move(aOnOKClick)));
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when a reference to the caller's text could dangle.
Routine NetworkScreen::WaitToShowMessage(std::string aMsg, Action aOnOKClick) {
    do {
        // Waits at least one frame, and then until an open message is gone, so that the new one
        // does not replace it unread.
        co_await Wait::NextFrame();
    } while (IsMessageMode());
    // The screen may have begun to close during the wait.
    if (!IsBeingDestroyed()) ShowMessage(aMsg, aOnOKClick);
}

void NetworkScreen::LeaveWith(const std::string& message) {
    ShowMessageDelay(message, Action(this, [this] { GoBack(); }));
}

void NetworkScreen::OnPhotonDisconnected() {
    // During a match it is the manager that tells the player.
    if (Kordo::IsChkConnect) return;
    Kordo::DelayLocalAction(Action(this, [this] { LeaveWith(NetworkMsg::NetworkDisconnection); }), SettleSteps);
}

void NetworkScreen::OnPhotonPlayerFull() { LeaveWith(NetworkMsg::PlayerFull); }

void NetworkScreen::GoBack(bool isWillDisconnect) {
    if (isWillDisconnect) {
        Kordo::WillDisconnectOnline();
    } else {
        Kordo::EnsureNetworkDisconnection();
        Kordo::DisconnectOnline();
    }
    Close();
}

void NetworkScreen::Close() {
    // More than one message or panel can ask to leave; a screen that is already going must not
    // cancel a second time.
    if (IsBeingDestroyed()) return;
    Kordo::Flow().DoCancel();
    Kordo::Flow().DestroyNetworkScreen();
    LeaveMode = NetworkScreenMode::SelectServer;
}

void NetworkScreen::GoToMainMenuScreen() {
    StopSearchingMatchGames();
    Kordo::Flow().StartMainMenuScreen({}, {});
}

void NetworkScreen::GoToConnectionLostScreen() {
    StopSearchingMatchGames();
    Kordo::Flow().StartConnectionLostScreen();
}

void NetworkScreen::PlayMoveAudio() { PlayIfSet(MoveAudioS); }
void NetworkScreen::PlaySelectAudio() { PlayIfSet(SelectAudioS); }
void NetworkScreen::PlayCancelAudio() { PlayIfSet(CancelAudioS); }
void NetworkScreen::SetIsPlayerAudio(bool isPlay) { IsPlayAudio = isPlay; }

void NetworkScreen::ChkPing() {
    // The absolute difference also lets a ping out when the clock has jumped back: with 300 stored
    // and 2 on the clock, the distance is 298, whereas a plain difference would block pings until
    // 301.
    if (!Kordo::isConnecting() || Math::Abs(Time::Now() - FPingTime) < PingInterval) return;
    SendRevMessage::DoPingTest();
    FPingTime = Time::Now();
}

int NetworkScreen::QualityOfPing(int milliseconds) {
    // Each full 100 ms costs one point: 99 ms still rates best, and 250 ms rates two below it.
    return Math::Clamp(BestQuality - milliseconds / MillisecondsPerQuality, 0, BestQuality);
}

int NetworkScreen::QualityOfRoundTrip(float seconds) {
    const int centiseconds = Math::ToInt(std::max(seconds, 0.0f) * 100);
    // A round trip of 0.28 s is 28 centiseconds, and (28 - 16) / 5 = 2 points are lost. At 0.05 s
    // the quotient is -2, which would exceed the best rating, so the clamp is needed at the upper
    // end too.
    return Math::Clamp(BestQuality - (centiseconds - BestCentiseconds) / CentisecondsPerQuality, 0, BestQuality);
}

void NetworkScreen::SetQualityID() {
    // Without an API the last rating stays.
    if (const MultiplayerAPI* api = Kordo::multiplayerAPI()) QualityID = QualityOfPing(api->GetLastPing());
}

void NetworkScreen::SetQualityTime(int aPlayer, float aTime) {
    networkRoomScreen->SetPlayerQuality(aPlayer, QualityOfRoundTrip(aTime));
    // Renews QualityID before it is shown below. The rating for aPlayer comes from the measured
    // round trip, this player's own from the API's last ping.
    SetQualityID();
    networkRoomScreen->SetPlayerQuality(NetworkMgr::Ins().PlayerNum, QualityID);
}

void NetworkScreen::SetJoinPlayerInfo(int playerNum, const std::string& /*aSteamID*/, const Bytes& /*aImgData*/) {
    if (!networkRoomScreen->IsVisible()) return;
    // Numbers from FighterCount up only refresh the list of players; a lower one redraws the whole
    // page through OnShow.
    if (playerNum >= NetworkMgr::FighterCount) {
        networkRoomScreen->UpdatePlayerList();
    } else {
        networkRoomScreen->OnShow();
    }
}

void NetworkScreen::RevReady(int aPlayer) {
    // While the room page is hidden the news is dropped, without a sound.
    if (!networkRoomScreen->IsVisible()) return;
    PlaySelectAudio();
    networkRoomScreen->SetReadyState(aPlayer, 1);
}

void NetworkScreen::RevKick() { networkRoomScreen->DoLeave(NetworkMsg::KickedOut); }

void NetworkScreen::LogConnection(std::string_view text) {
    if (Kordo::config->debugOptions.connectionLog) Log::Write(Log::Level::Info, text);
}
