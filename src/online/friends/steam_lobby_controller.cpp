/*
 * Carries a room invitation from a host to a friend through the chat of a store lobby. On the
 * host, DoSendInviteSteamFriend keeps the room's fields in waitSendMsg, opens a lobby and then the
 * dialog. On the friend's side, DoJoinLobby enters that lobby, OnLobbyEnter greets its owner after
 * a pause, and the owner's reply is parsed into DelayJoinRoomData. From then on OnFrame drives the
 * rest: it shows the notice while the main menu is idle, and connects once AcceptJoinLobby is set.
 * Both roles share m_Lobby.
 */
#include "online/friends/steam_lobby_controller.h"

#include <charconv>

#include "core/camera_fade.h"
#include "core/screen_flow.h"
#include "core/subsystems.h"
#include "online/friends/steam_manager.h"
#include "online/friends/store_overlay.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"

namespace {

constexpr const char* JoinLine = "IamJoin";
constexpr const char* BusyLine = "NotInMenu";
constexpr std::string_view RoomLine = "RoomInfo,";
// DoSendLobbyMsg puts this after each line, and the receiver cuts the entry at the first one, so
// "IamJoin&" is read as "IamJoin".
constexpr char LineEnd = '&';

/// Seconds.
constexpr float DialogDelay = 0.4f;
// Counted from the start of WaitToShowDialog, so it includes DialogDelay.
constexpr float MaxLobbyWait = 5;
constexpr float GreetingDelay = 1;

/// The main menu is shown, and nothing else has the player's attention.
bool IsMainMenuIdle() {
    const bool isIdle = Kordo::processControlConfig && !NetworkScreen::Ins && !Kordo::isConnected() &&
                        Kordo::Flow().ProcessStatus() == NowProcessStatus::Menu;
    return isIdle && Kordo::Flow().IsMainMenuShown();
}

}  // namespace

void SteamLobbyController::OnCreate() {
    SteamManager::Instance();
    Store::OnInvited.Subscribe(this, &SteamLobbyController::OnGameLobbyJoinRequested);
    Store::OnLobbyEntered.Subscribe(this, &SteamLobbyController::OnLobbyEnter);
    Store::OnLobbyChat.Subscribe(this, &SteamLobbyController::OnLobbyChatMsg);
    Store::OnFriendChat.Subscribe(
        this, [](Store::UserId user, const std::string& line) { ShowFriendChat(Store::NameOf(user), line); });
}

void SteamLobbyController::DoSendInviteSteamFriend(const std::string& msg) {
    waitSendMsg = msg;
    CreateLobby();
    StartRoutine(WaitToShowDialog());
}

void SteamLobbyController::CreateLobby() {
    // A lobby ends with the store's connection, and one that was only visited is not ours to invite to.
    if (m_Lobby == 0 || Store::LobbyOwner(m_Lobby) != Store::LocalUser()) {
        LeaveSteamLobby();
        // m_Lobby stays 0 until OnLobbyEnter stores the new id, and that is what WaitToShowDialog
        // polls for.
        Store::CreateLobby(MaxRoomPlayers);
    }
}

// Gives up after MaxLobbyWait: if there is still no lobby, ShowSteamInviteFriendDialog opens
// nothing.
Routine SteamLobbyController::WaitToShowDialog() {
    const float start = Time::Real();
    co_await Wait::RealSeconds(DialogDelay);
    while (m_Lobby == 0 && Time::Real() - start < MaxLobbyWait) co_await Wait::NextFrame();
    ShowSteamInviteFriendDialog();
}

void SteamLobbyController::ShowSteamInviteFriendDialog() const {
    if (m_Lobby != 0) StoreInviteDialog::Open(m_Lobby);
}

void SteamLobbyController::LeaveSteamLobby() {
    // The exchange zeroes m_Lobby before the store is called, so whatever runs during the call
    // already finds no lobby.
    if (m_Lobby != 0) Store::LeaveLobby(std::exchange(m_Lobby, 0));
    FJoinRequested = false;
}

void SteamLobbyController::OnGameLobbyJoinRequested(Store::LobbyId lobby, Store::UserId /*inviter*/) {
    // Nobody has agreed to anything yet, so an invitation must not undo the player's own, or replace an open question.
    const bool isInviting = m_Lobby != 0 && !waitSendMsg.empty() && Kordo::isConnecting();
    if (!isInviting && !DelayJoinRoomData) DoJoinLobby(lobby);
}

void SteamLobbyController::DoJoinLobby(Store::LobbyId lobbyID) {
    LeaveSteamLobby();
    // Must follow LeaveSteamLobby, which clears this flag; without it DoCheckInviteMsg would
    // ignore the host's answer.
    FJoinRequested = true;
    Store::JoinLobby(lobbyID);
}

void SteamLobbyController::ArgsReader(std::span<const std::string> args) {
    const int flag = IndexOf(args, "+connect_lobby");
    if (flag < 0 || !HasIndex(args, flag + 1)) return;
    const std::string& text = args[flag + 1];
    Store::LobbyId lobby = 0;
    // A text that does not start with a number, or a number too large for an id, joins nothing.
    if (std::from_chars(text.data(), text.data() + text.size(), lobby).ec == std::errc()) DoJoinLobby(lobby);
}

void SteamLobbyController::OnLobbyEnter(Store::LobbyId lobby) {
    m_Lobby = lobby;
    // A host enters its own lobby too, and has nobody to greet there.
    if (Store::LobbyOwner(lobby) == Store::LocalUser()) return;
    m_friendID = Store::LobbyOwner(lobby);
    StartRoutine(DelayGreetHost(lobby));
}

Routine SteamLobbyController::DelayGreetHost(Store::LobbyId lobby) {
    co_await Wait::RealSeconds(GreetingDelay);
    // During the pause the player may have left or changed lobbies, and the greeting would then
    // reach the wrong one.
    if (lobby != m_Lobby) co_return;
    if (IsMainMenuIdle()) co_return DoSendLobbyMsg(JoinLine);
    // Sent before leaving, because DoSendLobbyMsg writes to m_Lobby. After JoinLine, by contrast,
    // the guest stays to hear the answer.
    DoSendLobbyMsg(BusyLine);
    LeaveSteamLobby();
}

void SteamLobbyController::DoSendLobbyMsg(const std::string& msg) const {
    Store::SendLobbyChat(m_Lobby, msg + LineEnd);
}

void SteamLobbyController::OnLobbyChatMsg(Store::LobbyId lobby, Store::UserId sender, const std::string& entry) {
    // The host listens to its guests, and a guest only to the host.
    const Store::UserId owner = Store::LobbyOwner(m_Lobby);
    if (lobby != m_Lobby || sender == Store::LocalUser() || (sender != owner && Store::LocalUser() != owner)) return;
    m_friendID = sender;
    // Without a LineEnd, find gives npos and the whole entry is kept.
    ReadChatMsg(entry.substr(0, entry.find(LineEnd)));
}

void SteamLobbyController::ReadChatMsg(const std::string& msg) {
    if (msg == JoinLine) {
        const bool isHosting = Kordo::isConnecting() && NetworkMgr::Ins().IsActorHost();
        // Once ClearWaitSendMsg has emptied the fields, a guest's greeting gets no answer.
        if (isHosting && !waitSendMsg.empty()) DoSendLobbyMsg(std::string(RoomLine) + waitSendMsg);
    } else if (msg == BusyLine) {
        Store::SendFriendChat(m_friendID, "Please accept the invitation in main menu.");
    } else {
        DoCheckInviteMsg(msg);
    }
}

void SteamLobbyController::DoCheckInviteMsg(std::string_view content) {
    if (!FJoinRequested || !content.starts_with(RoomLine)) return;
    DelayJoinRoomData = RoomInvitation::Parse(content.substr(RoomLine.size()));
    // Leaving also clears FJoinRequested, so a repeated room line is ignored. If the fields did
    // not parse, the guest stays and a later line can still succeed.
    if (DelayJoinRoomData) LeaveSteamLobby();
}

std::string SteamLobbyController::GetFriendName() const {
    const std::string name = Store::NameOf(m_friendID);
    // The store's name comes first; the one in the invitation only fills in when that is empty.
    return name.empty() && DelayJoinRoomData ? DelayJoinRoomData->hostName : name;
}

void SteamLobbyController::DeclineJoinRoom() {
    DelayJoinRoomData.reset();
    LeaveSteamLobby();
}

void SteamLobbyController::OnFrame() {
    if (!DelayJoinRoomData) return;
    // Tested before the notice, so an accepted invitation is followed even when the main menu is
    // not idle.
    if (AcceptJoinLobby) return DoConnectToPhotonRoom();
    if (IsMainMenuIdle() && !CameraFade::IsFadeing()) Kordo::Flow().DoShowSteamNoticeUI();
}

void SteamLobbyController::DoConnectToPhotonRoom() {
    // Taking the invitation out makes the next OnFrame return at once, so the room is joined only
    // once, and new invitations are let in again.
    const RoomInvitation room = *std::exchange(DelayJoinRoomData, std::nullopt);
    AcceptJoinLobby = false;
    Kordo::OnSteamJoinRoom(room.matchName, room.hostName, room.area, room.region);
}
