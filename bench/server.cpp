/// The server under load beside a bare relay: 200 rooms of two fighters who each send 60 messages a second.

#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/core.h>

#include <ctime>
#include <list>
#include <thread>

#include "server/server.h"
#include "sim/server_process.h"
#include "support/raw_client.h"

namespace {

constexpr int FighterCount = 400;
constexpr int MessagesPerSecond = 60;
constexpr int MessagesEach = 5 * MessagesPerSecond;

struct Load {
    double microsecondsPerMessage = 0;
    int lost = 0;
};

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// Every fighter sends `message`, which must reach its opponent as an event.
Load Exchange(std::list<RawClient>& fighters, const std::string& message, pid_t relay) {
    int received = 0;
    const auto collect = [&received](RawClient& fighter) {
        fighter.Poll();
        for (const auto& arrived : std::exchange(fighter.inbox, {}))
            received += std::holds_alternative<wire::RoomEvent>(arrived) ? 1 : 0;
    };
    const double before = ProcessorSeconds(relay);
    auto due = std::chrono::steady_clock::now();
    for (int i = 0; i < MessagesEach; ++i) {
        for (RawClient& fighter : fighters) {
            fighter.SendBytes(message);
            collect(fighter);
        }
        std::this_thread::sleep_until(due += std::chrono::nanoseconds(std::chrono::seconds(1)) / MessagesPerSecond);
    }
    constexpr int Total = FighterCount * MessagesEach;
    Eventually([&] {
        for (RawClient& fighter : fighters) collect(fighter);
        return received == Total;
    });
    return {(ProcessorSeconds(relay) - before) * 1e6 / Total, Total - received};
}

Load LoadServer() {
    ServerProcess server([](server::Options& options) {
        options.rules.allowGuests = true;
        // All the fighters come from one address.
        options.rules.connections.maxPeersPerAddress = FighterCount;
        options.rules.connections.attemptBurst = FighterCount;
    });
    std::list<RawClient> fighters;
    for (int i = 0; i < FighterCount; ++i) {
        RawClient& fighter = fighters.emplace_back(server.Port());
        const std::string room = std::to_string(i / 2);
        fighter.Try(wire::Hello());
        fighter.Try(i % 2 == 0 ? wire::ClientMessage(wire::CreateRoom{room}) : wire::JoinRoom{room});
    }
    return Exchange(fighters, wire::EncodeForServer(wire::RoomEvent{0, 0, "i"}), server.Process().Id());
}

/// Passes each packet on to the sender's neighbour and does nothing else.
Load LoadBareRelay() {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    ENetHost* host = enet_host_create(&address, FighterCount, 1, 0, 0);
    const ChildProcess relay([host] {
        constexpr int WaitMilliseconds = 10;
        for (ENetEvent event;;) {
            for (int found = enet_host_service(host, &event, WaitMilliseconds); found > 0;
                 found = enet_host_check_events(host, &event)) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_peer_send(&host->peers[(event.peer - host->peers) ^ 1], 0, event.packet);
            }
        }
        return true;
    });
    std::list<RawClient> fighters;
    for (int i = 0; i < FighterCount; ++i) fighters.emplace_back(host->address.port);
    enet_host_destroy(host);
    return Exchange(fighters, wire::EncodeForClient(wire::RoomEvent{0, 0, "i"}), relay.Id());
}

void ServerRelay(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Load bare = LoadBareRelay();
        const Load ours = LoadServer();
        state.SetLabel(fmt::format(
            "{:.1f} us a message, {:.2f} times a bare relay's (target: at most 2); {} lost (target: 0)",
            ours.microsecondsPerMessage, ours.microsecondsPerMessage / bare.microsecondsPerMessage, ours.lost));
    }
}
BENCHMARK(ServerRelay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
