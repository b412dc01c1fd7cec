/// Feeds the message reader from every sender's role, to a participant in every role, with steps in between.
///
///     cmake --preset fuzz
///     cmake --build build-fuzz --target fuzz_messages content && build-fuzz/fuzz_messages -max_total_time=60
#include <fuzzer/FuzzedDataProvider.h>

#include "core/battle_flow.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "sim/fight/stepped_fight.h"
#include "support/fake_room.h"

namespace {

/// The room in its order, and then a stranger.
constexpr int Actors[] = {1, 2, 3, 4, 5};
constexpr int LongestMessage = 48;

enum class Situation { Joining, InRoom, InMatch, InRound, kMaxValue = InRound };

/// Launched once and never shut down, since the fuzzer ends the process from its own code.
GameDriver& Game() {
    static GameDriver& game = *[] {
        auto* driver = new GameDriver(BattleOptions().Launch());
        if (!RunToFirstRound(*driver)) std::abort();
        Log::SetThreshold(Log::Level::Error);
        return driver;
    }();
    return game;
}

FakeRoom& Enter(int localActor, Situation situation) {
    FakeRoom& service = FakeRoom::Install(localActor);
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    loop.SetRoomNetPlayerState();
    if (situation == Situation::Joining) {
        service.Join();
        NetworkMgr::Ins().DoFixedUpdate();
        return service;
    }
    service.Seat({std::begin(Actors), std::end(Actors) - 1});
    if (situation >= Situation::InMatch) FakeRoom::BeginMatch();
    if (situation == Situation::InRound) loop.DoSetNetPlayState(NetPlayerState::CastNewRound, false);
    return service;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameDriver& game = Game();
    FuzzedDataProvider input(data, size);
    const int localActor = input.ConsumeIntegralInRange(Actors[0], Actors[2]);
    FakeRoom& service = Enter(localActor, input.ConsumeEnum<Situation>());
    while (input.remaining_bytes() > 0) {
        const int sender = input.PickValueInArray(Actors);
        if (sender == localActor) {
            game.RunFrames();
        } else {
            service.Receive(sender, input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange(1, LongestMessage)));
        }
    }
    service.sent.clear();
    return 0;
}
