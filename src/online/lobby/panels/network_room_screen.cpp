/*
 * Draws the room page from the shared state in NetworkMgr and turns its buttons into messages to
 * the other participants. OnShow first resets the page to an empty room and then fills in what is
 * known, so it can be called again at any time before the match connects. Places 0 and 1 of
 * ActorList are the fighters and later places fill the waiting list. Ready states are kept both in
 * NetworkMgr and in this page, and SetReadyState starts character selection once the page's copy
 * has both fighters ready. DoFixedUpdate runs the idle limit, the countdown label and a
 * spectator's delayed request.
 */
#include "online/lobby/panels/network_room_screen.h"

#include <cmath>

#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/game_time.h"
#include "core/kordo_manager.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/lobby/avatar.h"
#include "online/lobby/lobby_texts.h"
#include "online/lobby/network_screen.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/store/store_client.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr int FighterCount = NetworkMgr::FighterCount;
// These values also index WaitShowStr, and Waiting has to stay 0 because the zero-filled
// ReadyState array relies on it.
constexpr int Waiting = 0;
constexpr int Ready = 1;
/// Seconds from a spectator's arrival to its request for the match's state.
constexpr float StageInfoDelay = 5;
constexpr float InfinityFontBoost = 30;

NetworkMgr& Room() { return NetworkMgr::Ins(); }

bool IsInRoom() { return Room().IsMatch() && !Room().ActorList.empty(); }

bool HasOpponent() { return Room().PlayerCount() >= FighterCount; }

/// Null until the participant's name has arrived.
const std::string* NameAt(int index) {
    // ActorList gives the participant at a place and ActorName the name for that participant. The
    // two can be out of step, so a listed participant may have no name yet.
    if (!IsInRoom() || !HasIndex(Room().ActorList, index)) return nullptr;
    const auto entry = Room().ActorName.find(Room().ActorList[index]);
    return entry == Room().ActorName.end() ? nullptr : &entry->second;
}

bool IsHostAt(int index) { return HasIndex(Room().ActorList, index) && Room().ActorList[index] == Room().ActorHostID; }

// Drops what was received of a watched match, so that the next request for its state starts from
// nothing.
void ForgetWatchedMatch() {
    Kordo::fluxCapacitor->ForgetWatchedInputs();
    Room().IsGetStageInfo = false;
}

// Run from Init, before an avatar has replaced the authored head picture, so FOrgSprHead keeps the
// original. The children must carry exactly these names.
RoomPlayerItemData FindSlot(const SceneObject& slot) {
    const auto child = [&slot](std::string_view name) { return slot.FindDescendant(name); };
    return {.ImgHead = child("ImgHead")->Get<Image>(),
            .ImgQuality = child("ImgQuality")->Get<Image>(),
            .LblName = child("LblName")->Get<Text>(),
            .LblWait = child("LblWait")->Get<Text>(),
            .LblTime = child("LblTime")->Get<Text>(),
            .ImgWait = child("ImgWait"),
            .ImgReady = child("ImgReady"),
            .ImgWaiting = child("ImgWaiting"),
            .ImgHost = child("ImgHost"),
            .FOrgSprHead = child("ImgHead")->Get<Image>()->sprite};
}

}  // namespace

void NetworkRoomScreen::Init() {
    FLeaveMode = NetworkScreenMode::Lobby;
    for (int player = 0; player < FighterCount; ++player) FRoomPlayerItem[player] = FindSlot(*PanPlayer[player]);
    // The rows hold everyone beyond the fighters, so row 0 stands for place 2 of ActorList.
    for (int index = 0; index < MaxRoomPlayers - FighterCount; ++index) {
        const SceneObject* row = Object().FindChild(fmt::format("PanPlayerList/PlayerList{}", index));
        FRoomPlayerList.push_back({row->FindChild("LblName")->Get<Text>(), row->FindChild("ImgHost")});
    }
    // Kept because SetRoomInfo computes the size from this value each time. Adding the boost to
    // the current size would make the label grow with every redraw.
    FOrgLblTimeSize = LblTime->fontSize;
    InitSelect();
}

void NetworkRoomScreen::OnShow() {
    // Once the match is starting, the page only waits for the fade to cover it.
    if (Kordo::isConnected()) return;
    LobbyPanel::OnShow();
    ShowSelect(0);
    FInRoomTime = Time::Real();
    GetStageInfoTime = 0;
    Kordo::SetCancelCountDisconnect();
    // The reset comes first, so a slot whose name has not arrived stays covered, and ready states
    // left from an earlier room cannot start character selection.
    ShowEmptyRoom();
    if (IsInRoom()) ShowRoom();
    UpdatePlayerList();
}

void NetworkRoomScreen::ShowEmptyRoom() {
    for (Text* label : {LblRoomName, LblPassword, LblRegion, LblRound, LblTime, LblRule}) label->text = "-";
    for (int player = 0; player < FighterCount; ++player) {
        FRoomPlayerItem[player].ImgWaiting->SetActive(true);
        FRoomPlayerItem[player].ImgHost->SetActive(false);
        SetReadyState(player, Waiting);
    }
    PanWaitPlayerSelect->SetActive(false);
}

void NetworkRoomScreen::ShowRoom() {
    NetworkMgr& room = Room();
    room.SetDataToRoomScreen();
    room.ApplyRoundRules();
    NetworkScreen::Ins->SetQualityID();
    SetRoomInfo(room.HostName);
    ForgetWatchedMatch();
    // PlayerNum counts from 0, so 2 and above are spectators. This only starts the delay;
    // CountDownToStageRequest sends the request when it has run out.
    if (room.PlayerNum >= FighterCount) GetStageInfoTime = StageInfoDelay;
    for (int player = 0; player < FighterCount; ++player) {
        if (const std::string* name = NameAt(player)) {
            SetPlayerData(player, *name, room.ActorImgData[room.ActorList[player]]);
        }
    }
}

void NetworkRoomScreen::SetRoomInfo(const std::string& aRoomName) {
    // A room that arrives when its page is no longer open has nobody to show it to.
    if (!IsVisible()) return NetworkScreen::LeaveRoom();
    const NetworkScreen& lobby = *NetworkScreen::Ins;
    const RoundOptions& rules = Kordo::config->roundOptions;
    // A round without a time limit has an infinite timer, which is shown as a symbol in a larger
    // font instead of a number.
    const bool isEndless = std::isinf(rules.timer);
    LblRoomName->text = DisplayName(aRoomName);
    LblPassword->text = lobby.IsLock ? lobby.Password : LobbyTexts::PasswordShowStr;
    // An area id outside the table shows the nearest entry: -1 gives the text of area 0.
    LblRegion->text = LobbyTexts::AreaShowStr[Math::Clamp(lobby.AreaID, 0, LastArea)];
    LblRound->text = std::to_string(rules.totalRounds);
    LblTime->text = isEndless ? LobbyTexts::Str_Infinity : fmt::format("{}", rules.timer);
    LblTime->fontSize = FOrgLblTimeSize + (isEndless ? InfinityFontBoost : 0);
    LblRule->text = LobbyTexts::RuleText(std::to_string(Room().RoomRule));
}

// Fills a fighter's slot and uncovers it. The shown name is also stored in Kordo::Ins, outside
// this page. Quality is hidden with -1 until a value is set, and the ready state is taken over
// from NetworkMgr.
void NetworkRoomScreen::SetPlayerData(int aPlayer, const std::string& aName, const Bytes& aImgData) {
    const RoomPlayerItemData& slot = FRoomPlayerItem[aPlayer];
    slot.ImgWaiting->SetActive(false);
    slot.LblName->text = Kordo::Ins->PlayerSteamID[aPlayer] = DisplayName(aName);
    slot.ImgHead->sprite = DecodeAvatar(aImgData);
    // Only a debug login falls back on the authored picture. Otherwise a head that gives no sprite
    // is hidden by the next line.
    if (!slot.ImgHead->sprite && Kordo::Ins->IsOnlineDebugLogin) slot.ImgHead->sprite = slot.FOrgSprHead;
    slot.ImgHead->Object().SetActive(slot.ImgHead->sprite != nullptr);
    slot.ImgHost->SetActive(IsHostAt(aPlayer));
    SetPlayerQuality(aPlayer, -1);
    SetReadyState(aPlayer, Room().ReadyState[aPlayer]);
    // An arriving fighter restarts the idle limit that DoFixedUpdate checks.
    FInRoomTime = Time::Real();
}

// Rows without a named participant are hidden. The buttons are updated last because they depend on
// how many are in the room and who is host.
void NetworkRoomScreen::UpdatePlayerList() {
    for (int row = 0; row < Count(FRoomPlayerList); ++row) {
        const std::string* name = NameAt(row + FighterCount);
        if (name) FRoomPlayerList[row].LblName->text = DisplayName(*name);
        FRoomPlayerList[row].LblName->Object().SetActive(name != nullptr);
        FRoomPlayerList[row].ImgHost->SetActive(name && IsHostAt(row + FighterCount));
    }
    UpdateButton();
}

void NetworkRoomScreen::SetPlayerWait(int aPlayer, int aWait) {
    const RoomPlayerItemData& slot = FRoomPlayerItem[aPlayer];
    slot.LblWait->text = LobbyTexts::WaitShowStr[aWait];
    slot.ImgWait->SetActive(aWait == Waiting);
    slot.ImgReady->SetActive(aWait == Ready);
    // Cleared for either slot; ShowCountdown writes it again, but only for the local fighter.
    slot.LblTime->text.clear();
}

// Ignores spectators, and everything once the match is connected. With states {1, 0}, setting
// player 1 to 1 leaves no Waiting in the array and character selection starts. Callers should
// therefore finish their own changes first.
void NetworkRoomScreen::SetReadyState(int aPlayer, int aState) {
    if (!NetworkMgr::IsFighterSlot(aPlayer) || Kordo::isConnected()) return;
    ReadyState[aPlayer] = aState;
    SetPlayerWait(aPlayer, aState);
    UpdateButton();
    // The player in place 0 passes the opponent's state on to the room manager, which outlives a
    // closed room page.
    if (aPlayer == 1 && Room().PlayerNum == 0) NetworkRoomManager::Ins().PlayerReadyState = aState;
    if (!HasItem(ReadyState, Waiting)) NetworkScreen::SetCharacterSelect();
}

void NetworkRoomScreen::SetPlayerQuality(int aPlayer, int aQualityID) {
    if (!NetworkMgr::IsFighterSlot(aPlayer)) return;
    const auto& pictures = NetworkScreen::Ins->SprQuality;
    Image& image = *FRoomPlayerItem[aPlayer].ImgQuality;
    // An id without a picture hides the image, so the sprite is never read outside the list.
    image.Object().SetActive(HasIndex(pictures, aQualityID));
    if (HasIndex(pictures, aQualityID)) image.sprite = pictures[aQualityID];
}

void NetworkRoomScreen::ShowWaitPlayerSelect() {
    LblMessage->text = NetworkMsg::WaitSelectCharacter;
    PanWaitPlayerSelect->SetActive(true);
}

// Kept in two places: DoLeave reads the page's own copy, while NetworkScreen holds the other.
void NetworkRoomScreen::SetLeaveMode(NetworkScreenMode aMode) { FLeaveMode = NetworkScreen::LeaveMode = aMode; }

bool NetworkRoomScreen::IsMyFight() { return NetworkMgr::IsFighterSlot(Room().PlayerNum); }

void NetworkRoomScreen::UpdateButton() {
    const NetworkMgr& room = Room();
    const bool canFight = IsInRoom() && IsMyFight() && HasOpponent();
    const bool isHost = IsInRoom() && room.IsActorHost();
    // canFight is tested first, which guarantees that PlayerNum is 0 or 1 when it indexes
    // ReadyState.
    SetBtnInteractable(BtnReady, canFight && ReadyState[room.PlayerNum] == Waiting);
    ChkBtnKick();
    SetBtnInteractable(BtnInvite, isHost);
    SetBtnInteractable(BtnMainMenu, isHost && !HasOpponent());
}

void NetworkRoomScreen::ChkBtnKick() {
    // Someone must stand behind the fighter to take the slot. With two in the room only place 0
    // qualifies (0 < 1); with three, both fighters do.
    const bool hasSuccessor = Room().PlayerNum < Room().PlayerCount() - 1;
    SetBtnInteractable(BtnKick, IsInRoom() && IsMyFight() && hasSuccessor);
}

void NetworkRoomScreen::DoFixedUpdate(const InputTable& player1PreviousInputs, const InputTable& player1CurrentInputs,
                                      const InputTable& player2PreviousInputs, const InputTable& player2CurrentInputs) {
    if (Kordo::isConnected()) return;
    // Measured in real time from the opening of the page or the last fighter's data, so a pause
    // does not stop it.
    if (Time::Real() - FInRoomTime > Kordo::MaxOnlineTime) Kordo::DisconnectOnline();
    ShowCountdown();
    CountDownToStageRequest();
    // Repeated each step because the number of players can change between calls of UpdateButton.
    // The invite button's state stands in for the host test made there.
    SetBtnInteractable(BtnMainMenu, IsInRoom() && BtnInvite->interactable && !HasOpponent());
    LobbyPanel::DoFixedUpdate(player1PreviousInputs, player1CurrentInputs, player2PreviousInputs, player2CurrentInputs);
}

// Only displays the time; it does not count it down. The label is blank once the fighter is ready,
// while there is no opponent, or while the slot is still covered.
void NetworkRoomScreen::ShowCountdown() {
    if (!IsMyFight()) return;
    const int player = Room().PlayerNum;
    const RoomPlayerItemData& slot = FRoomPlayerItem[player];
    const bool isCounting = ReadyState[player] == Waiting && HasOpponent() && !slot.ImgWaiting->IsActiveSelf();
    slot.LblTime->text = isCounting ? std::to_string(Math::ToInt(Room().StayInRoomTime)) : "";
}

void NetworkRoomScreen::CountDownToStageRequest() {
    // Leaving the match cancels a pending request.
    if (!Room().IsMatch()) GetStageInfoTime = 0;
    if (GetStageInfoTime <= 0) return;
    GetStageInfoTime = std::max(0.0f, GetStageInfoTime - Kordo::fixedUnscaledDeltaTime());
    // The step that reaches 0 falls through to the request, and later steps return above, so each
    // countdown sends it once.
    if (GetStageInfoTime > 0) return;
    ForgetWatchedMatch();
    Kordo::fluxCapacitor->ForgetHistoriesReady();
    Room().FightPlayerNum = Room().PlayerNum;
    SendRevMessage::SendGetStageInfo(SendTarget::Fighters);
}

void NetworkRoomScreen::CustomMoveCursor(const MenuPress& press) {
    SelectUIAction(press.horizontal, {.confirm = press.confirm});
}

void NetworkRoomScreen::OnReady() {
    if (!IsMyFight()) return;
    SendRevMessage::SendReady();
    // NetworkMgr's copy is written before SetReadyState, which may start character selection and
    // would otherwise do so with the old state there.
    Room().ReadyState[Room().PlayerNum] = Ready;
    SetReadyState(Room().PlayerNum, Ready);
}

void NetworkRoomScreen::OnInvite() {
    NetworkScreen& lobby = *NetworkScreen::Ins;
    if (!Store::IsConnected()) return lobby.ShowMessage(NetworkMsg::NotLoginSteam, nullptr, 0, 0, false);
    Kordo::OnInviteSteam(Room().MatchName, lobby.SteamID, lobby.AreaID);
}

// Does nothing more if the message could not be sent. Place 0 redraws the whole page at once,
// while place 1 only disables its button until the next UpdateButton decides anew.
void NetworkRoomScreen::OnKick() {
    const bool keepsTheList = Room().PlayerNum == 0;
    if (!SendRevMessage::SendMoveToLastIndex()) return;
    if (keepsTheList) {
        OnShow();
    } else {
        SetBtnInteractable(BtnKick, false);
    }
}

// Marks the room as kept and never calls LeaveRoom. The lobby goes blank now, and its Close
// follows SettleSteps later.
void NetworkRoomScreen::DoMainMenu() {
    NetworkScreen* lobby = NetworkScreen::Ins;
    NetworkRoomManager::Ins().SetIsHaveRoom(true);
    lobby->SetScreenMode(NetworkScreenMode::None);
    Kordo::DelayLocalAction({lobby, &NetworkScreen::Close}, NetworkScreen::SettleSteps);
}

// The room and the friends' lobby are left at once in both cases. Only the change of page waits
// for the message to be confirmed.
void NetworkRoomScreen::DoLeave(const std::string& aMsg) {
    NetworkScreen& lobby = *NetworkScreen::Ins;
    NetworkScreen::LeaveRoom();
    if (SteamLobbyController* friends = Kordo::GetSteamLobbyController()) friends->LeaveSteamLobby();
    if (aMsg.empty()) return lobby.SetScreenMode(FLeaveMode);
    lobby.ShowMessage(aMsg, lobby.GoTo(FLeaveMode));
}
