/*
 * Stands in for the online service in tests of network play. Install makes the room the game's LAN
 * interface; Seat then fills it with players, and BeginMatch takes the game into a loaded battle.
 * Incoming messages are raised as events, while outgoing ones pile up in sent for the test to
 * read.
 */
#include "support/fake_room.h"

#include "core/config.h"
#include "core/kordo_manager.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "online/online_operations.h"
#include "platform/scene/scene_object.h"

FakeRoom& FakeRoom::Install(int localActor) {
    // An existing room is reused, so the actor and the room flag are set again. The messages in
    // sent are kept.
    FakeRoom& room = *Kordo::Ins->Object().GetOrAdd<FakeRoom>();
    room.localActor = localActor;
    room.isInRoom = false;
    Kordo::lanMultiplayerAPI = &room;
    Kordo::SetMultiplayerMode(Kordo::MultiplayerMode::Lan);
    Kordo::fluxCapacitor->SetMultiplayerAPIOnMessage(room);
    Kordo::fluxCapacitor->ChkInit();
    NetworkMgr::Ins().ChkInit();
    return room;
}

void FakeRoom::Create() {
    isInRoom = true;
    RaiseOnMatchCreated(CreatedMatchInformation("room"));
}

void FakeRoom::Join() {
    isInRoom = true;
    RaiseOnJoined(JoinedMatchInformation("room"));
}

void FakeRoom::Deliver(int sender, const Bytes& bytes) {
    // Set before the event is raised, so that a handler asking SendID gets this sender.
    lastSender = sender;
    RaiseOnMessageReceived(bytes);
}

void FakeRoom::Seat(const std::vector<int>& actors) {
    Join();
    NetworkMgr& room = NetworkMgr::Ins();
    // Lets the manager take in the join before the host and the list are set. The list must not be
    // empty, as its first actor becomes the host.
    room.DoFixedUpdate();
    room.ActorHostID = actors.front();
    room.AdoptActorList(actors);
    // Drops whatever joining has sent, so a test finds only its own messages.
    sent.clear();
}

void FakeRoom::Receive(int sender, const Bytes& bytes) {
    Deliver(sender, bytes);
    Kordo::fluxCapacitor->ProcessReceivedNetworkMessages();
}

void FakeRoom::BeginMatch() {
    NetworkMgr& room = NetworkMgr::Ins();
    room.FightPlayerNum = room.PlayerNum;
    Kordo::StartNetworkGame(0, room.PlayerNum + 1, false, true);
    Kordo::gameMode = GameMode::NetworkGame;
    Kordo::fluxCapacitor->EnterMatchFlow();
    room.MainNowNetPlayerState = NetPlayerState::LoadingBattleEnd;
    Kordo::fluxCapacitor->SkipToBattleLoaded();
}

bool FakeRoom::SendNetworkMessageTo(std::span<const int> actors, const Bytes& bytes) {
    if (isInRoom) sent.push_back({bytes, {actors.begin(), actors.end()}});
    return isInRoom;
}
