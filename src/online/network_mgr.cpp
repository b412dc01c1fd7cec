/*
 * Keeps the room's roster and the local player's place in it. ActorList holds the order, whose
 * front slots are the fighters, and ActorIndexList is its inverse; they must change together.
 * PlayerNum is derived from them and must be refreshed with ChkPlayerNum after a reorder. DoUpdate
 * moves a fighter who does not get ready to the back, and the new order is sent to everyone.
 */
#include "online/network_mgr.h"

#include "core/config.h"
#include "core/seams/online_status.h"
#include "netcode/flux_capacitor.h"
#include "netcode/multiplayer_api.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/lobby_access.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"

namespace {

/// Never destroyed, so that it outlasts whatever still reports to it while the program ends.
NetworkMgr* instance = nullptr;

/// Names can arrive before the actor list and after their owner has left. With this many, the strangers' are dropped.
constexpr std::size_t MaxKnownNames = std::size_t{2} * NetworkMgr::MaxPlayerCount;

/// The room's answers to the folders below online. Installed with this file, which every program that can go online
/// links: without it nobody has asked the room anything, and the answers of a fresh room are those of no room.
class RoomStatus final : public OnlineStatus {
public:
    RoomStatus() { Kordo::InstallOnlineStatus(*this); }
    bool isConnected() const override { return Kordo::isConnected(); }
    bool IsFighter() const override { return NetworkMgr::Ins().IsFighter(); }
    bool IsMute() const override { return NetworkMgr::Ins().IsMute; }
    int PlayerNum() const override { return NetworkMgr::Ins().PlayerNum; }
    bool IsHaveRoom() const override { return NetworkRoomManager::Ins().IsHaveRoom(); }
};

// Its constructor does the installing during static initialization, so the object is needed
// although nothing refers to it by name.
const RoomStatus roomStatus;

}  // namespace

NetworkMgr& NetworkMgr::Ins() {
    if (!instance) instance = new NetworkMgr;
    return *instance;
}

// Asks without creating; calling Ins() for this would make the instance and subscribe it.
bool NetworkMgr::IsReady() { return instance != nullptr; }

void NetworkMgr::DoUpdate() {
    // A keeper behind the menu cannot declare ready, and the overlay limits its answer by itself: its side waits.
    if (StayInRoomTime <= 0 || !IsFighterSlot(PlayerNum) || MainNowNetPlayerState != NetPlayerState::Room ||
        PlayerCount() < FighterCount || NetworkRoomManager::Ins().IsHaveRoom()) {
        return;
    }
    // Measured from the start time rather than summed per frame: started at 100 and read at 112,
    // it leaves 18 of the 30 seconds.
    StayInRoomTime = std::max(0.0f, MaxStayInRoomTime - (Time::Real() - StartStayInRoomTime));
    if (StayInRoomTime > 0) return;
    // Once the match has begun the ready flags are clear again, though the phase changes only a moment later.
    const int idler = IndexOf(ReadyState, 0);
    // Only the participant at index 0 moves the idler, so the room gets one new order; that move
    // also restarts the timer here. On the others the time stays at 0, and the check above returns
    // until it is restarted. The player count tested there guarantees that the idler's slot is
    // filled.
    if (PlayerNum == 0 && idler >= 0 && !Kordo::isConnected()) MoveToLastIndex(ActorList[idler]);
    RefreshRoomPage();
}

bool NetworkMgr::IsMatch() const { return Kordo::isConnecting(); }

int NetworkMgr::MyActorID() const {
    const MultiplayerAPI* api = Kordo::multiplayerAPI();
    const std::optional<PlayerInformation> player = api ? api->Player() : std::nullopt;
    return player ? player->photonPlayer.actorId : -1;
}

void NetworkMgr::ClearActorPlayer() {
    ActorList.clear();
    ActorIndexList.clear();
    HaveSendPlayerInfo.clear();
    StageInfoAnswerTime.clear();
    PlayerNum = FightPlayerNum = -1;
}

int NetworkMgr::AddActorPlayer(int aActorID) {
    // The count is taken before the push, so it is the new actor's index. An actor already listed
    // keeps its place, which makes repeated calls harmless to the order.
    const auto [entry, isNew] = ActorIndexList.try_emplace(aActorID, PlayerCount());
    if (isNew) ActorList.push_back(aActorID);
    return entry->second;
}

void NetworkMgr::RemoveActorPlayer(int aActorID) {
    std::erase(ActorList, aActorID);
    StageInfoAnswerTime.erase(aActorID);
    // Everyone behind the removed actor moves up, so the index is rebuilt: removing 5 from 5, 7, 9
    // leaves 7 at 0 and 9 at 1. PlayerNum is left to the caller.
    ActorIndexList.clear();
    for (int index = 0; index < PlayerCount(); ++index) ActorIndexList[ActorList[index]] = index;
}

// Merges the sent order with the known actors. If 1, 2, 4 are known and 4, 9, 1 arrives, 9 is
// dropped as unknown, the known ones are appended, and AddActorPlayer skips repeats, giving 4, 1,
// 2.
void NetworkMgr::AdoptActorList(std::vector<int> actors) {
    if (IsInitActorList) {
        std::erase_if(actors, [this](int actor) { return !ActorIndexList.contains(actor); });
    } else {
        // The first list has nothing to be checked against and may predate this player, who is
        // therefore added at the end.
        actors.push_back(MyActorID());
    }
    // Must precede ClearActorPlayer, which empties the list copied here.
    actors.insert(actors.end(), ActorList.begin(), ActorList.end());
    IsInitActorList = true;
    ClearActorPlayer();
    for (const int actor : actors) {
        if (PlayerCount() < MaxPlayerCount) AddActorPlayer(actor);
    }
    ChkPlayerNum();
}

int NetworkMgr::GetActorPlayerNum(int aActorID) const {
    const auto entry = ActorIndexList.find(aActorID);
    return entry == ActorIndexList.end() ? -1 : entry->second;
}

void NetworkMgr::ClearActorName() {
    ActorName.clear();
    ActorImgData.clear();
}

void NetworkMgr::AddActorName(int aActorID, std::string aName, Bytes aImgData) {
    if (ActorName.size() >= MaxKnownNames) {
        const auto isStranger = [this](const auto& entry) { return !ActorIndexList.contains(entry.first); };
        // Both maps are pruned by the same test, so names and images keep the same actors.
        std::erase_if(ActorName, isStranger);
        std::erase_if(ActorImgData, isStranger);
    }
    ActorName[aActorID] = std::move(aName);
    ActorImgData[aActorID] = std::move(aImgData);
}

void NetworkMgr::MoveToLastIndex(int aActorID) {
    if (!ActorIndexList.contains(aActorID)) return;
    RemoveActorPlayer(aActorID);
    AddActorPlayer(aActorID);
    // The local index may have shifted, and must be right again before anything else relies on it.
    ChkPlayerNum();
    SendRevMessage::SendActorList(SendTarget::All);
    // Ready flags belong to slots, not actors, so after a move they would speak for the wrong
    // fighter.
    ClearReadyState();
    InitStayInRoomTime();
}

void NetworkMgr::SendPlayerInfo(int ActorID, bool isSendImg) {
    if (HaveSendPlayerInfo.contains(ActorID)) return;
    const bool isInRoom = Kordo::fluxCapacitor->ChkNowNetPlayerState(NetPlayerState::Room);
    const bool withImage = (isSendImg || isInRoom) && IsFighterSlot(PlayerNum) && !ImgHeadData.empty();
    // Recorded only when the avatar goes along, so an actor who got just the name can still
    // receive the picture later.
    if (withImage) HaveSendPlayerInfo.insert(ActorID);
    SendRevMessage::SendPlayerInfo(ActorID, SteamID, withImage ? ImgHeadData : Bytes());
}

void NetworkMgr::ClearCharacterChoices() {
    PlayerCharacterIndex.fill(-1);
    PlayerColorSelect.fill(-1);
    PlayerSelectStance.fill(-1);
    RoundStance.reset();
    SelectStageIndex = SelectStageRandomSeed = -1;
}

void NetworkMgr::InitSelectCharacter() {
    ClearCharacterChoices();
    // Win counts are cleared here and not in ClearCharacterChoices, so that one can be used alone
    // without losing the score.
    PlayerWinNum = {};
}

void NetworkMgr::InitStayInRoomTime() {
    // A value above zero is what arms the check in DoUpdate, and the start time must be set with
    // it.
    StayInRoomTime = MaxStayInRoomTime;
    StartStayInRoomTime = Time::Real();
}

void NetworkMgr::ApplyRoundRules() const {
    // Until the host has told its rules, the configuration stays as it is.
    if (!roundRules) return;
    Kordo::config->roundOptions.totalRounds = roundRules->totalRounds;
    Kordo::config->roundOptions.timer = roundRules->timer;
}

// Together with SetDataToRoomScreen this carries the settings across the lobby's absence, so a
// field added to one belongs in the other. Without a lobby neither changes anything. The avatar
// texture is shared, not duplicated.
void NetworkMgr::SetRoomData() {
    const NetworkScreen* lobby = NetworkScreen::Ins;
    if (!lobby) return;
    SteamID = lobby->SteamID;
    ImgHead = lobby->ImgHead;
    ImgHeadData = lobby->ImgHeadData;
    AreaID = lobby->AreaID;
    QualityID = lobby->QualityID;
    IsLock = lobby->IsLock;
    Password = lobby->Password;
}

void NetworkMgr::SetDataToRoomScreen() const {
    NetworkScreen* lobby = NetworkScreen::Ins;
    if (!lobby) return;
    lobby->SteamID = SteamID;
    lobby->ImgHead = ImgHead;
    lobby->ImgHeadData = ImgHeadData;
    lobby->AreaID = AreaID;
    lobby->QualityID = QualityID;
    lobby->IsLock = IsLock;
    lobby->Password = Password;
}
