#include "sim/attack/room_attacks.h"

#include <fmt/core.h>

#include <cmath>
#include <list>
#include <memory>
#include <thread>

#include "server/tokens.h"
#include "sim/attack/honest_player.h"
#include "sim/attack/spread_relay.h"
#include "sim/attack/wire_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Every attack here comes from this many loopback addresses in as many /24 prefixes, from 127.1.`FirstBlock`.1 on.
constexpr int Addresses = 64;
constexpr int Prefixes = 4;
constexpr int FirstBlock = 40;
/// For a few hundred clients to arrive and settle.
constexpr auto Setup = 20s;
constexpr double Megabyte = 1 << 20;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

/// Client i reaches the server from an address of prefix i % Prefixes.
class Spread {
public:
    explicit Spread(int serverPort) {
        for (int prefix = 0; prefix < Prefixes; ++prefix)
            relays.push_back(std::make_unique<SpreadRelay>(
                serverPort,
                AddressSpread{.addresses = Addresses / Prefixes, .prefixes = 1, .firstPrefix = FirstBlock + prefix}));
    }
    int Port(int client) const { return relays[static_cast<std::size_t>(client % Prefixes)]->Port(); }

private:
    std::vector<std::unique_ptr<SpreadRelay>> relays;
};

wire::Hello RoomHello(const AttackTarget& target, const std::string& player) {
    return {wire::ProtocolVersion,
            AttackApplication,
            "1",
            CloudRegionCode::eu,
            {player, server::Tokens(target.tokenKey).IssueRoomToken(player, AttackApplication)}};
}

/// The store's id of the attack's user 0; a store client's player id is its id in hexadecimal.
constexpr wire::UserId FirstUserId = 0x5000;

wire::StoreHello StoreHello(const AttackTarget& target, int user) {
    const std::string player = fmt::format("{:016x}", FirstUserId + static_cast<wire::UserId>(user));
    return {wire::ProtocolVersion,
            {player, server::Tokens(target.tokenKey).IssueRoomToken(player, std::string(wire::StoreApplication))},
            fmt::format("user {}", user)};
}

/// Connects `count` clients, numbered from `first`, greets the server with `hello(i)` and waits for `Answer`.
template <class Answer>
std::list<WireClient> Arrive(const Spread& spread, int first, int count,
                             const std::function<wire::ClientMessage(int)>& hello) {
    std::list<WireClient> clients;
    for (int i = first; i < first + count; ++i) clients.emplace_back(spread.Port(i));
    const Clock::time_point deadline = Clock::now() + Setup;
    for (WireClient& client : clients) client.AwaitConnection(deadline);
    int i = first;
    for (WireClient& client : clients) client.Send(hello(i++));
    for (WireClient& client : clients) client.Await<Answer>(deadline);
    return clients;
}

/// Reads what has arrived, and gives its bytes.
double Drain(std::list<WireClient>& clients) {
    double bytes = 0;
    for (WireClient& client : clients) {
        client.Poll();
        for (const wire::ServerMessage& message : client.inbox)
            bytes += static_cast<double>(wire::EncodeForClient(message).size());
        client.inbox.clear();
    }
    return bytes;
}

int CountEnded(const std::list<WireClient>& clients) {
    return static_cast<int>(
        std::count_if(clients.begin(), clients.end(), [](const WireClient& client) { return client.HasEnded(); }));
}

/// Makes a listed room for each host, with as many listed properties as a room may have.
void MakeLongListedRooms(std::list<WireClient>& hosts, const std::string& prefix) {
    RoomOptions options;
    constexpr int Properties = 25;
    for (int p = 0; p < Properties; ++p) {
        const std::string key = fmt::format("k{:02}", p);
        options.customProperties[key] = std::string(16, 'v');
        options.propertiesForLobby.push_back(key);
    }
    int i = 0;
    for (WireClient& host : hosts) host.Send(wire::CreateRoom{fmt::format("{} {}", prefix, i++), options});
    const Clock::time_point deadline = Clock::now() + Setup;
    for (WireClient& host : hosts) host.Await<wire::EnteredRoom>(deadline);
}

/// Watchers who make a room and leave it again between asks for the whole list, to be sent it again each time.
AttackOutcome ListChurn(const AttackTarget& target) {
    constexpr int Rooms = 300;
    constexpr int Churners = 100;
    const Spread spread(target.port);
    std::list<WireClient> hosts =
        Arrive<wire::Welcome>(spread, 0, Rooms, [&](int i) { return RoomHello(target, fmt::format("lister{}", i)); });
    MakeLongListedRooms(hosts, "listed");
    std::list<WireClient> churners = Arrive<wire::Welcome>(
        spread, Rooms, Churners, [&](int i) { return RoomHello(target, fmt::format("churner{}", i)); });
    target.ready();
    const std::function<wire::ClientMessage(int)> cycle[] = {
        [](int) { return wire::WatchRoomList(); },
        [](int n) { return wire::CreateRoom{fmt::format("churner room {}", n)}; },
        [](int) { return wire::LeaveRoom(); },
    };
    const Clock::time_point start = Clock::now();
    double bytes = 0;
    int requests = 0;
    // A request costs its sender 50 ms, so this is as fast as the server lets them ask.
    for (Clock::time_point next = start; Clock::now() < target.until; next += 60ms, ++requests) {
        int c = 0;
        for (WireClient& churner : churners) churner.Send(cycle[requests % 3](c++));
        while (Clock::now() < next) {
            Drain(hosts);
            bytes += Drain(churners);
            std::this_thread::sleep_for(1ms);
        }
    }
    return {Churners * requests / Seconds(start),
            {{"listMegabytesPerSecond", std::round(bytes / Megabyte / Seconds(start) * 10) / 10},
             {"churnersDropped", CountEnded(churners)}}};
}

/// Owners who change a listed property of their rooms as fast as they may, and watchers who read the list.
AttackOutcome PropertyChurn(const AttackTarget& target) {
    constexpr int Owners = 300;
    constexpr int Watchers = 150;
    const Spread spread(target.port);
    std::list<WireClient> owners =
        Arrive<wire::Welcome>(spread, 0, Owners, [&](int i) { return RoomHello(target, fmt::format("owner{}", i)); });
    MakeLongListedRooms(owners, "owned");
    std::list<WireClient> watchers = Arrive<wire::Welcome>(
        spread, Owners, Watchers, [&](int i) { return RoomHello(target, fmt::format("watcher{}", i)); });
    for (WireClient& watcher : watchers) watcher.Send(wire::WatchRoomList());
    target.ready();
    const Clock::time_point start = Clock::now();
    double bytes = 0;
    int changes = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += 60ms) {
        for (WireClient& owner : owners) {
            owner.Send(wire::ChangeProperties{{{"k00", fmt::format("{:016}", changes++)}}});
        }
        while (Clock::now() < next) {
            Drain(owners);
            bytes += Drain(watchers);
            std::this_thread::sleep_for(1ms);
        }
    }
    return {changes / Seconds(start),
            {{"watchersDropped", CountEnded(watchers)},
             {"ownersDropped", CountEnded(owners)},
             {"watcherMegabytesPerSecond", std::round(bytes / Megabyte / Watchers / Seconds(start) * 100) / 100}}};
}

/// Rooms of eight, in which seven send the eighth a 600 kB event each, as often as their allowance pays for it; the
/// eighth reads all.
AttackOutcome CrowdedMember(const AttackTarget& target) {
    constexpr int Rooms = Addresses / 8;
    constexpr int SendersPerRoom = 7;
    const Spread spread(target.port);
    std::list<WireClient> victims =
        Arrive<wire::Welcome>(spread, 0, Rooms, [&](int i) { return RoomHello(target, fmt::format("member{}", i)); });
    int room = 0;
    for (WireClient& victim : victims) victim.Send(wire::CreateRoom{fmt::format("crowded {}", room++)});
    for (WireClient& victim : victims) victim.Await<wire::EnteredRoom>(Clock::now() + Setup);
    std::list<WireClient> senders = Arrive<wire::Welcome>(
        spread, Rooms, Rooms * SendersPerRoom, [&](int i) { return RoomHello(target, fmt::format("crowd{}", i)); });
    int s = 0;
    for (WireClient& sender : senders) sender.Send(wire::JoinRoom{fmt::format("crowded {}", s++ / SendersPerRoom)});
    for (WireClient& sender : senders) sender.Await<wire::EnteredRoom>(Clock::now() + Setup);
    target.ready();

    // To the member who made the room, who is its first actor.
    const std::string event = wire::EncodeForServer(wire::RoomEvent{1, 7, std::string(600'000, 'c')});
    // Such an event costs its sender some 9.2 s of the 10 s that a sender may owe, so each sends one in every round.
    constexpr auto Round = 10s;
    const Clock::time_point start = Clock::now();
    int sent = 0;
    int received = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += Round) {
        for (WireClient& sender : senders) sender.SendBytes(event);
        sent += static_cast<int>(senders.size());
        while (Clock::now() < std::min(next + Round, target.until)) {
            Drain(senders);
            for (WireClient& victim : victims) {
                victim.Poll();
                for (; !victim.inbox.empty(); victim.inbox.pop_front())
                    received += std::holds_alternative<wire::RoomEvent>(victim.inbox.front()) ? 1 : 0;
            }
            std::this_thread::sleep_for(1ms);
        }
    }
    return {sent * static_cast<double>(event.size()) / Seconds(start),
            {{"membersDropped", CountEnded(victims)},
             {"sendersDropped", CountEnded(senders)},
             {"eventsSent", sent},
             {"membersReceived", received}}};
}

/// Store clients who share nothing with a user, and send it friend chat as fast as they may.
AttackOutcome StrangerChat(const AttackTarget& target) {
    const Spread spread(target.port);
    std::list<WireClient> victim =
        Arrive<wire::StoreWelcome>(spread, 0, 1, [&](int i) { return StoreHello(target, i); });
    std::list<WireClient> strangers =
        Arrive<wire::StoreWelcome>(spread, 1, Addresses - 1, [&](int i) { return StoreHello(target, i); });
    target.ready();
    const Clock::time_point start = Clock::now();
    int sent = 0;
    int delivered = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += 60ms) {
        for (WireClient& stranger : strangers) {
            stranger.Send(wire::Chat{FirstUserId, 0, "Click here for free coins"});
            ++sent;
        }
        while (Clock::now() < next) {
            Drain(strangers);
            victim.front().Poll();
            for (; !victim.front().inbox.empty(); victim.front().inbox.pop_front())
                delivered += std::holds_alternative<wire::Chat>(victim.front().inbox.front()) ? 1 : 0;
            std::this_thread::sleep_for(1ms);
        }
    }
    return {sent / Seconds(start), {{"chatsDelivered", delivered}}};
}

/// A crowd of store clients, a tenth of whom leave and come back each second, each hearing of the others.
AttackOutcome PresenceCrowd(const AttackTarget& target) {
    constexpr int Users = 300;
    constexpr int ComebacksPerRound = 3;
    const Spread spread(target.port);
    std::list<WireClient> users =
        Arrive<wire::StoreWelcome>(spread, 0, Users, [&](int i) { return StoreHello(target, i); });
    const auto countPresence = [](std::list<WireClient>& clients) {
        int messages = 0;
        for (WireClient& client : clients) {
            client.Poll();
            for (const wire::ServerMessage& message : client.inbox) {
                messages +=
                    std::holds_alternative<wire::Presence>(message) || std::holds_alternative<wire::Presences>(message)
                        ? 1
                        : 0;
            }
            client.inbox.clear();
        }
        return messages;
    };
    target.ready();
    const Clock::time_point start = Clock::now();
    int messages = 0;
    int comebacks = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += 100ms) {
        for (int i = 0; i < ComebacksPerRound; ++i, ++comebacks) {
            const int user = comebacks % Users;
            auto leaving = std::next(users.begin(), user);
            leaving = users.erase(leaving);
            std::list<WireClient> back =
                Arrive<wire::StoreWelcome>(spread, user, 1, [&](int u) { return StoreHello(target, u); });
            users.splice(leaving, back);
        }
        while (Clock::now() < next) {
            messages += countPresence(users);
            std::this_thread::sleep_for(1ms);
        }
    }
    return {
        comebacks / Seconds(start),
        {{"presenceMessagesPerSecond", std::round(messages / Seconds(start))}, {"usersDropped", CountEnded(users)}}};
}

}  // namespace

std::vector<Attack> RoomAttacks() {
    return {
        {"list-churn", "100 watchers who make and leave a room between asks for a list of 300 long rooms", ListChurn},
        {"property-churn", "300 owners who change a listed property as fast as they may, and 150 watchers",
         PropertyChurn},
        {"crowded-member", "rooms of eight, in which seven send a 600 kB event to the eighth whenever they may",
         CrowdedMember},
        {"stranger-chat", "63 store clients who send friend chat to one who shares nothing with them", StrangerChat},
        {"presence-crowd", "300 store clients, 30 of whom leave and come back each second", PresenceCrowd},
    };
}
