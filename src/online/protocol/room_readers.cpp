#include "online/protocol/room_readers.h"

#include <set>

#include "core/config.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/message_readers.h"
#include "online/lobby_access.h"
#include "online/network_mgr.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "online/protocol/room_messages.h"
#include "platform/base/application.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/scene/time.h"

namespace SendRevMessage {
namespace {

/// Seconds from a new actor list to a spectator's request for the match's state.
constexpr float StageInfoRequestDelay = 5;

using Version = std::array<int, 4>;

std::optional<Version> ParseVersion(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, '.');
    Version version{};
    if (pieces.size() > version.size()) return std::nullopt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        version[i] = ParseInt(pieces[i]).value_or(-1);
        if (version[i] < 0) return std::nullopt;
    }
    return version;
}

/// An id of 0 or less would read as a send target.
int ReadActor(WireReader& reader) {
    const int actor = reader.I32();
    if (actor <= 0) reader.Fail();
    return actor;
}

std::vector<int> ReadActors(WireReader& reader) {
    std::vector<int> actors(reader.U8());
    for (int& actor : actors) actor = ReadActor(reader);
    const bool areDistinct = std::set(actors.begin(), actors.end()).size() == actors.size();
    if (!areDistinct || Count(actors) > NetworkMgr::MaxPlayerCount || !HasItem(actors, SendActorID)) reader.Fail();
    return actors;
}

void ShowNewActorList() {
    const NetworkMgr& room = NetworkMgr::Ins();
    if (NetworkScreen::Ins) NetworkScreen::Ins->RoomSteamID = room.HostName;
    if (ActiveLobby() && NetworkRoomScreen::GetStageInfoTime <= 0) {
        NetworkRoomScreen::GetStageInfoTime = StageInfoRequestDelay;
    }
    if (RefreshRoomPage() && room.PlayerNum < NetworkMgr::FighterCount) NetworkScreen::PlaySelectAudio();
}

}  // namespace

void _RevPingTestResult(WireReader& reader) {
    const float sentAt = reader.F32();
    if (!reader.IsSound() || sentAt != FPingTime || !NetworkScreen::Ins) return;
    NetworkScreen::Ins->SetQualityTime(SendPlayerNum, Time::Now() - FPingTime);
}

void _RevChkVersion(WireReader& reader) {
    const std::optional<Version> theirs = ParseVersion(reader.String(MaxTextSize));
    if (!reader.IsSound() || !theirs || ParseVersion(Application::Version()) >= theirs) return;
    Kordo::ShowMessageNeedUpdate();
    Kordo::DisconnectOnline();
}

void _RevRoundOption(WireReader& reader) {
    const int totalRounds = reader.U8();
    const float timer = reader.F32();
    const int roomRule = reader.U8();
    const bool isInRange = totalRounds >= 1 && totalRounds <= MaxTotalRounds && timer > 0;
    if (!reader.IsSound() || !isInRange || Kordo::isConnected()) return;
    NetworkMgr::Ins().roundRules = {totalRounds, timer};
    NetworkMgr::Ins().ApplyRoundRules();
    NetworkMgr::Ins().RoomRule = roomRule;
}

void _RevActorList(WireReader& reader) {
    const int host = ReadActor(reader);
    std::string hostName = reader.String(MaxTextSize);
    std::vector<int> actors = ReadActors(reader);
    NetworkMgr& room = NetworkMgr::Ins();
    const bool leavesNoPlace = Count(actors) == NetworkMgr::MaxPlayerCount && !HasItem(actors, room.MyActorID());
    if (!reader.IsSound() || leavesNoPlace) return;

    room.ActorHostID = host;
    room.HostName = std::move(hostName);
    room.AdoptActorList(std::move(actors));
    room.SendPlayerInfo(SendTarget::All, true);
    room.InitStayInRoomTime();
    room.ClearReadyState();
    ShowNewActorList();
    room.MainNowNetPlayerState = NetPlayerState::Room;
    NewInputSend();
}

void _RevActorHost(WireReader& reader) {
    const int host = ReadActor(reader);
    std::string hostName = reader.String(MaxTextSize);
    if (!reader.IsSound()) return;
    NetworkMgr::Ins().ActorHostID = host;
    NetworkMgr::Ins().HostName = std::move(hostName);
    RefreshRoomPage();
}

void _RevPlayerInfo(WireReader& reader) {
    const std::string id = reader.String(MaxTextSize);
    const auto imageSize = static_cast<std::size_t>(std::max(reader.I32(), 0));
    if (imageSize > MaxImageSize) return;
    const Bytes image = reader.Raw(imageSize);
    if (!reader.IsSound()) return;

    NetworkMgr::Ins().AddActorName(SendActorID, id, image);
    if (NetworkScreen* lobby = ActiveLobby()) {
        lobby->SetJoinPlayerInfo(SendPlayerNum, id, image);
    } else if (NetworkRoomManager::Ins().IsHaveRoom()) {
        NetworkRoomManager::Ins().SetJoinPlayerInfo(SendPlayerNum, id, image);
    }
}

void _RevReady(WireReader& reader) {
    if (!reader.IsSound()) return;
    NetworkMgr::Ins().ReadyState[SendPlayerNum] = 1;
    if (NetworkScreen::Ins) {
        NetworkScreen::Ins->RevReady(SendPlayerNum);
    } else if (NetworkRoomManager::Ins().IsHaveRoom()) {
        NetworkRoomManager::Ins().SetPlayerReady();
    }
}

void _RevKick(WireReader& reader) {
    if (reader.IsSound() && NetworkScreen::Ins) NetworkScreen::Ins->RevKick();
}

void _RevMoveToLastIndex(WireReader& reader) {
    NetworkMgr& room = NetworkMgr::Ins();
    if (!reader.IsSound() || room.PlayerNum != 0) return;
    room.MoveToLastIndex(SendActorID);
    if (RefreshRoomPage()) NetworkScreen::PlaySelectAudio();
}

void _RevPlayerWinNum(WireReader& reader) {
    const std::array wins{reader.U8(), reader.U8()};
    if (reader.IsSound()) NetworkMgr::Ins().PlayerWinNum = wins;
}

void InstallRoomReaders() {
    using Kind = NetworkMessageType;
    InstallReader(Kind::PingTestResult, _RevPingTestResult);
    InstallReader(Kind::ChkVersion, _RevChkVersion);
    InstallReader(Kind::RoundOption, _RevRoundOption);
    InstallReader(Kind::ActorList, _RevActorList);
    InstallReader(Kind::ActorHost, _RevActorHost);
    InstallReader(Kind::PlayerInfo, _RevPlayerInfo);
    InstallReader(Kind::Ready, _RevReady);
    InstallReader(Kind::Kick, _RevKick);
    InstallReader(Kind::MoveToLastIndex, _RevMoveToLastIndex);
    InstallReader(Kind::PlayerWinNum, _RevPlayerWinNum);
    InstallReader(Kind::GetStageInfo, _RevGetStageInfo);
    InstallReader(Kind::StageInfoStart, _RevStageInfoStart);
    InstallReader(Kind::RoundWon, _RevRoundWon);
    InstallReader(Kind::NowNetPlayerState, _RevNowNetPlayerState);
    InstallReader(Kind::RepeatBattle, _RevRepeatBattle);
}

}  // namespace SendRevMessage
