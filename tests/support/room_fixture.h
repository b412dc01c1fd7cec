/// A fixture for one participant of an online match. The test plays everybody else, message by message.
#pragma once

#include <gmock/gmock.h>

#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/network_mgr.h"
#include "sim/loop_access.h"
#include "support/fake_room.h"
#include "support/fight_fixture.h"

class RoomTest : public FightTest {
protected:
    /// The actors, in room order.
    static constexpr int First = 5;
    static constexpr int Second = 7;
    static constexpr int Watcher = 9;
    static constexpr int OtherWatcher = 11;
    static constexpr int Stranger = 13;

    /// Seats the launched game as that actor.
    void Seat(int actor) {
        service = &FakeRoom::Install(actor);
        service->Seat({First, Second, Watcher, OtherWatcher});
    }
    /// Starts a battle, and a match in it as that actor.
    void BeginMatch(int actor) {
        Start();
        Seat(actor);
        FakeRoom::BeginMatch();
    }
    /// The same as the first fighter, up to a cast round's frame 0.
    void BeginRound() {
        BeginMatch(First);
        Loop().SetLocalNetPlayerState(NetPlayerState::CastNewRound);
        Announce(Second, NetPlayerState::CastNewRound);
        service->sent.clear();
    }

    void Announce(int actor, NetPlayerState phase) {
        service->Receive(actor, {5, 1, static_cast<std::uint8_t>(phase)});
    }
    void SendInputs(int actor, int count, NetworkButtonPress buttons = NetworkButtonPress::None) {
        WireWriter record;
        WriteInputRecord(record, buttons);
        for (int i = 0; i < count; ++i) service->Receive(actor, record.bytes);
    }
    /// The kinds of the messages that the game has sent since the last call.
    std::vector<int> TakeSentKinds() {
        std::vector<int> kinds;
        for (const FakeRoom::Sent& message : std::exchange(service->sent, {})) kinds.push_back(message.bytes.front());
        return kinds;
    }

    using Access = FluxCapacitorTestAccess;

    static FluxCapacitor& Loop() { return *Kordo::fluxCapacitor; }
    static NetworkMgr& Room() { return NetworkMgr::Ins(); }
    static FluxPlayerInputBuffer& Buffer(int player) { return Access::PlayerManager().GetPlayer(player)->inputBuffer; }

    FakeRoom* service = nullptr;
};
