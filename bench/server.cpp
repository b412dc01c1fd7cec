/// The server under load beside a bare relay: 200 rooms of two fighters who each send 60 messages a second.

#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <fmt/core.h>

#include <array>
#include <cstring>
#include <ctime>
#include <list>
#include <string_view>
#include <thread>

#include "platform/wire/transport.h"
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
    // On loopback the last messages arrive within milliseconds; what has not come by then was lost.
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (received < Total && std::chrono::steady_clock::now() < patience) {
        for (RawClient& fighter : fighters) collect(fighter);
    }
    return {(ProcessorSeconds(relay) - before) * 1e6 / Total, Total - received};
}

Load LoadServer() {
    ServerProcess server([](server::Options& options) {
        options.rules.allowGuests = true;
        // All the fighters come from one address, whose players may hold only half of its connections.
        options.rules.connections.maxPeersPerAddress = 2 * FighterCount;
        options.rules.connections.maxPeersPerNetwork = 2 * FighterCount;
        options.rules.connections.attemptBurst = FighterCount;
        options.rules.connections.networkAttemptBurst = FighterCount;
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

/// Answers a client's request for a cookie, as our server does, so that our clients may connect; it checks nothing
/// of what they bring.
int AnswerCookieRequests(ENetHost* host, ENetEvent* /*event*/) {
    const std::string_view bytes(reinterpret_cast<const char*>(host->receivedData), host->receivedDataLength);
    const std::string_view requestMark(wire::CookieRequestMark.data(), wire::CookieRequestMark.size());
    if (!bytes.starts_with(requestMark)) return 0;
    if (bytes.size() != wire::CookieRequestBytes) return 1;
    std::array<char, wire::CookieAnswerBytes> answer{};
    std::memcpy(answer.data(), wire::CookieMark.data(), wire::CookieMark.size());
    std::memcpy(answer.data() + wire::CookieMark.size(), &host->receivedAddress.host, sizeof(enet_uint32));
    const ENetBuffer buffer{.data = answer.data(), .dataLength = answer.size()};
    enet_socket_send(host->socket, &host->receivedAddress, &buffer, 1);
    return 1;
}

/// Pairs the peers in the order in which they connect, as the fighters pair up in rooms, and passes each packet on to
/// the sender's partner. Besides the cookie that lets them in, it does nothing else.
Load LoadBareRelay() {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    ENetHost* host = enet_host_create(&address, FighterCount, 1, 0, 0);
    // Our clients all come from one address.
    host->duplicatePeers = FighterCount;
    host->intercept = AnswerCookieRequests;
    const ChildProcess relay([host] {
        constexpr int WaitMilliseconds = 10;
        std::vector<ENetPeer*> partners(host->peerCount);
        // What a peer sent before its partner arrived.
        std::vector<ENetPacket*> early;
        ENetPeer* waiting = nullptr;
        for (ENetEvent event;;) {
            for (int found = enet_host_service(host, &event, WaitMilliseconds); found > 0;
                 found = enet_host_check_events(host, &event)) {
                const std::size_t slot = event.peer - host->peers;
                if (event.type == ENET_EVENT_TYPE_CONNECT && !waiting) {
                    waiting = event.peer;
                } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    partners[slot] = std::exchange(waiting, nullptr);
                    partners[partners[slot] - host->peers] = event.peer;
                    for (ENetPacket* packet : std::exchange(early, {})) enet_peer_send(event.peer, 0, packet);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE && partners[slot]) {
                    enet_peer_send(partners[slot], 0, event.packet);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    early.push_back(event.packet);
                }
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
        state.SetLabel(
            fmt::format("{:.1f} us a message against a bare relay's {:.1f}: {:.2f} times (target: at most 2); "
                        "{} lost by the server, {} by the bare relay (target: 0)",
                        ours.microsecondsPerMessage, bare.microsecondsPerMessage,
                        ours.microsecondsPerMessage / bare.microsecondsPerMessage, ours.lost, bare.lost));
    }
}
BENCHMARK(ServerRelay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
