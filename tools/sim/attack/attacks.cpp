#include "sim/attack/attacks.h"

#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <thread>

#include "platform/math/random.h"
#include "platform/wire/account_records.h"
#include "platform/wire/json.h"
#include "server/tokens.h"
#include "sim/attack/attack_tools.h"
#include "sim/attack/honest_player.h"
#include "sim/attack/login_attacks.h"
#include "sim/attack/room_attacks.h"
#include "sim/attack/spread_relay.h"
#include "sim/online/lossy_relay.h"

namespace {

using namespace std::chrono_literals;
using Clock = AttackClock;
constexpr auto Setup = AttackSetup;
double Seconds(Clock::time_point since) { return SecondsSince(since); }

AttackOutcome ForgedConnects(const AttackTarget& target) {
    // More than the server has connections for.
    constexpr int PerBurst = 2200;
    const std::vector<int> sockets = UdpSockets(target.spread);
    Random random(1);
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    for (bool isFirst = true; Clock::now() < target.until; isFirst = false) {
        sent += Spray(sockets, target.port, PerBurst, [&](int i) {
            return ConnectRequest(static_cast<std::uint32_t>(random.Range(0, 1 << 30)), static_cast<std::uint16_t>(i));
        });
        if (isFirst) target.ready();
        std::this_thread::sleep_until(std::min(target.until, Clock::now() + 2s));
    }
    CloseAll(sockets);
    return {static_cast<double>(sent) / Seconds(start)};
}

AttackOutcome GarbageDatagrams(const AttackTarget& target) {
    const std::vector<int> sockets = UdpSockets(target.spread);
    Random random(2);
    target.ready();
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    while (Clock::now() < target.until) {
        sent += Spray(sockets, target.port, 200, [&](int) {
            std::string bytes(static_cast<std::size_t>(random.Range(1, 1400)), '\0');
            for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 255));
            return bytes;
        });
        std::this_thread::sleep_for(2ms);
    }
    CloseAll(sockets);
    return {static_cast<double>(sent) / Seconds(start)};
}

// Real handshakes that never say who they are.

AttackOutcome NeverHello(const AttackTarget& target) {
    constexpr int Connections = 2100;
    const SpreadRelay relay(target.port, target.spread);
    std::list<WireClient> clients;
    const Clock::time_point start = Clock::now();
    int opened = 0;
    bool isReady = false;
    while (Clock::now() < target.until) {
        clients.remove_if([](const WireClient& client) { return client.HasEnded(); });
        for (; clients.size() < Connections; ++opened) clients.emplace_back(relay.Port());
        PollAll(clients);
        if (!std::exchange(isReady, true)) target.ready();
        std::this_thread::sleep_for(5ms);
    }
    return {opened / Seconds(start)};
}

// The login service: slow senders, idle connections, floods of accounts and guesses.

const std::string SlowHead = fmt::format(
    "POST {} HTTP/1.1\r\nHost: kordo\r\nContent-Type: application/json\r\n"
    "Content-Length: 60\r\n\r\n{{\"deviceId\":\"",
    Backend::DeviceLogin::Path);

AttackOutcome SlowLogins(const AttackTarget& target) {
    return HoldConnections(target, 56, 1500ms, [](int socket, int step) {
        const char byte = SlowHead[static_cast<std::size_t>(step) % SlowHead.size()];
        send(socket, &byte, 1, MSG_NOSIGNAL);
    });
}

AttackOutcome IdleLogins(const AttackTarget& target) { return HoldConnections(target, 400, 100ms, nullptr); }

AttackOutcome IdleLoginsEverywhere(const AttackTarget& target) { return HoldConnections(target, 400, 100ms, nullptr); }

AttackOutcome EndlessHeaders(const AttackTarget& target) {
    const std::string header = "X-Padding: " + std::string(1000, 'p') + "\r\n";
    return HoldConnections(target, 16, 5ms, [&](int socket, int step) {
        if (step == 0) send(socket, SlowHead.data(), SlowHead.find("\r\n") + 2, MSG_NOSIGNAL);
        for (int i = 0; i < 8; ++i) send(socket, header.data(), header.size(), MSG_NOSIGNAL);
    });
}

AttackOutcome AccountFlood(const AttackTarget& target) {
    return PostFlood(target, 8, Backend::DeviceLogin::Path, [](int thread, int i) {
        return wire::ToJson(
            Backend::DeviceLogin{.deviceId = fmt::format("flood-{}-{:012}", thread, i), .createAccount = true});
    });
}

AttackOutcome PasswordGuessing(const AttackTarget& target) {
    RawPost(target.spread.Address(target.spread.addresses - 1), target.port, Backend::Registration::Path,
            wire::ToJson(Backend::Registration{
                .username = "victim", .password = "a long secret", .requireBothUsernameAndEmail = false}));
    return PostFlood(target, 16, Backend::PasswordLogin::Path, [](int thread, int i) {
        return wire::ToJson(Backend::PasswordLogin{"", "victim", fmt::format("guess {} {}", thread, i)});
    });
}

// Rooms.

AttackOutcome LongRoomLists(const AttackTarget& target) {
    constexpr int Rooms = 500;
    const SpreadRelay relay(target.port, target.spread);
    std::list<WireClient> hosts =
        Arrive(relay.Port(), Rooms, [&](int i) { return HelloOf(target, fmt::format("lister{}", i)); });
    // As long a list of names as a request may hold, and then, if that is refused, the longest that the server allows.
    RoomOptions longest;
    for (int p = 0; p < 25; ++p) longest.customProperties[fmt::format("k{:02}", p)] = std::string(16, 'v');
    RoomOptions allowed = longest;
    for (const auto& [key, value] : longest.customProperties) allowed.propertiesForLobby.push_back(key);
    const std::string longestName = fmt::format("list {}", Rooms);
    while (wire::EncodeForServer(wire::CreateRoom{longestName, longest}).size() < MaxRequestBytes)
        longest.propertiesForLobby.push_back(std::to_string(longest.propertiesForLobby.size()));
    longest.propertiesForLobby.pop_back();

    int longListsTaken = 0;
    std::vector<WireClient*> refused;
    for (const RoomOptions* options : {&longest, &allowed}) {
        std::vector<WireClient*> trying = refused;
        if (options == &longest) {
            for (WireClient& host : hosts) trying.push_back(&host);
        }
        refused.clear();
        int i = 0;
        for (WireClient* host : trying) host->Send(wire::CreateRoom{fmt::format("list {}", i++), *options});
        const Clock::time_point deadline = Clock::now() + Setup;
        for (WireClient* host : trying) {
            if (!host->Await<wire::EnteredRoom>(deadline)) {
                refused.push_back(host);
            } else if (options == &longest) {
                ++longListsTaken;
            }
        }
    }
    std::list<WireClient> watchers;
    {
        const KeepPolling reading(hosts);
        watchers = Arrive(relay.Port(), 8, [&](int w) { return HelloOf(target, fmt::format("watcher{}", w)); });
    }
    target.ready();
    // A watcher is sent every change, so it gets the whole list again only by going into a room and out.
    const std::function<wire::ClientMessage(int)> cycle[] = {
        [](int) { return wire::WatchRoomList(); },
        [](int n) { return wire::CreateRoom{fmt::format("watcher room {}", n)}; },
        [](int) { return wire::LeaveRoom(); },
    };
    const Clock::time_point start = Clock::now();
    int requests = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += 70ms) {
        int w = 0;
        for (WireClient& watcher : watchers) watcher.Send(cycle[requests % 3](w++));
        ++requests;
        while (Clock::now() < next) {
            PollAll(hosts);
            PollAll(watchers);
            std::this_thread::sleep_for(1ms);
        }
    }
    const int lists = static_cast<int>(watchers.size()) * ((requests + 2) / 3);
    return {lists / Seconds(start),
            {{"rooms", static_cast<int>(hosts.size() - refused.size())}, {"longListsTaken", longListsTaken}}};
}

AttackOutcome RoomChurn(const AttackTarget& target) {
    const SpreadRelay relay(target.port, target.spread);
    std::list<WireClient> churners =
        Arrive(relay.Port(), 50, [&](int i) { return HelloOf(target, fmt::format("churner{}", i)); });
    std::list<WireClient> watchers =
        Arrive(relay.Port(), 50, [&](int i) { return HelloOf(target, fmt::format("seer{}", i)); });
    for (WireClient& watcher : watchers) watcher.Send(wire::WatchRoomList());
    target.ready();
    const Clock::time_point start = Clock::now();
    int requests = 0;
    for (int round = 0; Clock::now() < target.until; ++round) {
        int i = 0;
        for (WireClient& churner : churners) {
            churner.Send(round % 2 == 0 ? wire::ClientMessage(wire::CreateRoom{fmt::format("churn {}", i++)})
                                        : wire::ClientMessage(wire::LeaveRoom()));
        }
        requests += static_cast<int>(churners.size());
        const Clock::time_point next = Clock::now() + 60ms;
        while (Clock::now() < next) {
            PollAll(churners);
            PollAll(watchers);
            std::this_thread::sleep_for(1ms);
        }
    }
    return {requests / Seconds(start)};
}

/// How many of the clients the server let in.
AttackOutcome ReuseCredentials(const AttackTarget& target, int count, const std::function<wire::Hello(int)>& hello,
                               const SpreadRelay& relay) {
    const Clock::time_point start = Clock::now();
    int admitted = 0;
    std::list<WireClient> clients = Arrive(relay.Port(), count, hello, &admitted);
    target.ready();
    int tries = count;
    while (Clock::now() < target.until) {
        PollAll(clients);
        std::this_thread::sleep_for(5ms);
    }
    return {tries / Seconds(start), {{"admitted", admitted}}};
}

AttackOutcome OneTokenManyTimes(const AttackTarget& target) {
    const SpreadRelay relay(target.port, target.spread);
    wire::Hello hello = HelloOf(target, "reuser");
    return ReuseCredentials(
        target, 500, [&](int) { return hello; }, relay);
}

AttackOutcome StoreTicketReuse(const AttackTarget& target) {
    const SpreadRelay relay(target.port, target.spread);
    WireClient store(relay.Port());
    store.AwaitConnection(Clock::now() + Setup);
    const std::string player = "00000000000abcde";
    store.Send(wire::StoreHello{
        wire::ProtocolVersion, {player, server::Tokens(target.tokenKey).IssueRoomToken(player, "store")}, "Mallory"});
    const std::optional<wire::StoreWelcome> welcome = store.Await<wire::StoreWelcome>(Clock::now() + Setup);
    const std::string ticket = welcome ? welcome->ticket : "";
    std::list<WireClient> keepStore;
    AttackOutcome outcome = ReuseCredentials(
        target, 30,
        [&](int i) {
            store.Poll();
            return wire::Hello{wire::ProtocolVersion,
                               AttackApplication,
                               "1",
                               CloudRegionCode::eu,
                               {fmt::format("made-up {}", i), "", ticket}};
        },
        relay);
    return outcome;
}

/// Members who never read, and senders who fill their rooms with events at the allowed rate.
AttackOutcome NonReadingMembers(const AttackTarget& target) {
    constexpr int Senders = 12;
    constexpr int ReadersPerRoom = 15;
    const SpreadRelay relay(target.port, target.spread);
    std::list<WireClient> senders =
        Arrive(relay.Port(), Senders, [&](int i) { return HelloOf(target, fmt::format("sender{}", i)); });
    int room = 0;
    for (WireClient& sender : senders) {
        sender.Send(wire::CreateRoom{fmt::format("flood {}", room++)});
        sender.Await<wire::EnteredRoom>(Clock::now() + Setup);
    }
    std::list<WireClient> sleepers;
    {
        const KeepPolling reading(senders);
        sleepers = Arrive(relay.Port(), Senders * ReadersPerRoom,
                          [&](int i) { return HelloOf(target, fmt::format("sleeper{}", i)); });
        int i = 0;
        for (WireClient& sleeper : sleepers)
            sleeper.Send(wire::JoinRoom{fmt::format("flood {}", i++ / ReadersPerRoom)});
        const Clock::time_point joined = Clock::now() + Setup;
        for (WireClient& sleeper : sleepers) sleeper.Await<wire::EnteredRoom>(joined);
    }
    target.ready();
    const std::string event = FloodEvent();
    std::vector<EventAllowance> allowances(senders.size());
    const Clock::time_point start = Clock::now();
    double bytes = 0;
    while (Clock::now() < target.until) {
        auto allowance = allowances.begin();
        for (WireClient& sender : senders) {
            if (!(allowance++)->Take(event.size())) continue;
            sender.SendBytes(event);
            bytes += static_cast<double>(event.size());
        }
        PollAll(senders);
        std::this_thread::sleep_for(2ms);
    }
    const auto dropped =
        std::count_if(senders.begin(), senders.end(), [](const WireClient& sender) { return sender.HasEnded(); });
    return {bytes / Seconds(start), {{"sendersDropped", static_cast<int>(dropped)}}};
}

/// Largest events at the allowed rate into a room with a member 100 ms away, who reads all.
AttackOutcome EventFlood(const AttackTarget& target) {
    const SpreadRelay relay(target.port, target.spread);
    LossyRelay distance(target.port, {.delay = 200}, 1);
    std::list<WireClient> flooder = Arrive(relay.Port(), 1, [&](int) { return HelloOf(target, "flooder"); });
    flooder.front().Send(wire::CreateRoom{"flooded"});
    flooder.front().Await<wire::EnteredRoom>(Clock::now() + Setup);

    std::atomic<bool> stop = false;
    std::jthread pump([&] {
        while (!stop) distance.Pump();
    });
    WireClient victim(distance.Port());
    const Clock::time_point setupEnd = Clock::now() + Setup;
    victim.AwaitConnection(setupEnd);
    victim.Send(HelloOf(target, "victim"));
    victim.Await<wire::Welcome>(setupEnd);
    victim.Send(wire::JoinRoom{"flooded"});
    const bool joined = victim.Await<wire::EnteredRoom>(setupEnd).has_value();
    target.ready();

    const std::string event = FloodEvent();
    EventAllowance allowance;
    const Clock::time_point start = Clock::now();
    double bytes = 0;
    int sent = 0;
    int received = 0;
    while (Clock::now() < target.until) {
        if (allowance.Take(event.size())) {
            flooder.front().SendBytes(event);
            bytes += static_cast<double>(event.size());
            ++sent;
        }
        PollAll(flooder);
        victim.Poll();
        for (; !victim.inbox.empty(); victim.inbox.pop_front())
            received += std::holds_alternative<wire::RoomEvent>(victim.inbox.front()) ? 1 : 0;
        std::this_thread::sleep_for(1ms);
    }
    const bool dropped = !joined || victim.HasEnded();
    stop = true;
    return {bytes / Seconds(start),
            {{"victimDropped", dropped ? 1 : 0},
             {"flooderDropped", flooder.front().HasEnded() ? 1 : 0},
             {"eventsSent", sent},
             {"victimReceived", received}}};
}

}  // namespace

std::vector<Attack> BasicAttacks() {
    return {
        {"forged-connects", "2200 forged connection attempts every 2 s", ForgedConnects, HoldsSlots},
        {"never-hello", "2100 real handshakes that never say hello", NeverHello, HoldsSlots},
        {"garbage-datagrams", "random datagrams", GarbageDatagrams},
        {"slow-logins", "56 login connections that send a byte every 1.5 s", SlowLogins, AimsAtLogins},
        {"idle-logins", "400 login connections that send nothing", IdleLogins, AimsAtLogins},
        {"idle-logins-everywhere", "400 login connections that send nothing, also from many networks",
         IdleLoginsEverywhere, AimsAtLogins | HoldsSlots},
        {"endless-headers", "16 login connections that send header lines without end", EndlessHeaders, AimsAtLogins},
        {"account-flood", "clients that make device accounts as fast as they are answered", AccountFlood, AimsAtLogins},
        {"password-guessing", "16 clients that guess one player's password in parallel", PasswordGuessing,
         AimsAtLogins},
        {"long-room-lists", "500 rooms with the longest property lists, and 8 clients that list them", LongRoomLists},
        {"room-churn", "50 clients that make and leave rooms, and 50 that watch the list", RoomChurn},
        {"one-token-many-times", "500 connections with one player's room token", OneTokenManyTimes},
        {"store-ticket-reuse", "30 made-up players with one store client's ticket", StoreTicketReuse},
        {"non-reading-members", "12 senders of events at the allowed rate and 180 members that never read",
         NonReadingMembers},
        {"event-flood", "events at the allowed rate, against a member 100 ms away", EventFlood},
    };
}

const std::vector<Attack>& Attacks() {
    static const std::vector<Attack> attacks = [] {
        std::vector<Attack> all;
        for (const auto group : {BasicAttacks, TransportAttacks, LoginAttacks, RoomAttacks}) {
            for (const Attack& attack : group()) all.push_back(attack);
        }
        return all;
    }();
    return attacks;
}
