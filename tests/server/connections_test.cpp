#include <enet/enet.h>
#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "platform/base/files.h"
#include "server/server.h"
#include "sim/online/lossy_relay.h"
#include "sim/server_process.h"
#include "support/raw_client.h"

namespace {

using namespace wire;
using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;

const std::string Key = "a key that the test shares with the server";

/// Whether a client gets a connection within that time.
bool Connects(int port, std::chrono::milliseconds patience = 2s) {
    const std::unique_ptr<Transport> transport = Transport::Connect({"127.0.0.1", port});
    bool isConnected = false;
    const auto deadline = Stopwatch::now() + patience;
    while (!isConnected && Stopwatch::now() < deadline)
        transport->Poll({[&](PeerId) { isConnected = true; }, [](PeerId, std::string_view) {}, [](PeerId) {}}, 1);
    return isConnected;
}

/// Connection requests of the kind that anyone may send from anywhere: no cookie, or a made-up one.
class Forger {
public:
    explicit Forger(int port, int count) : host(enet_host_create(nullptr, count, 1, 0, 0)) {
        ENetAddress server{.port = static_cast<enet_uint16>(port)};
        enet_address_set_host_ip(&server, "127.0.0.1");
        for (int i = 0; i < count; ++i) enet_host_connect(host, &server, 1, static_cast<enet_uint32>(i * 7919));
        Pump();
    }
    ~Forger() { enet_host_destroy(host); }
    Forger(const Forger&) = delete;
    Forger& operator=(const Forger&) = delete;

    /// Sends the requests again when they are due; gives how many got an answer.
    int Pump() {
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0) answered += event.type == ENET_EVENT_TYPE_CONNECT ? 1 : 0;
        return answered;
    }

private:
    ENetHost* host;
    int answered = 0;
};

class Connections : public testing::Test {
protected:
    Hello HelloOf(const std::string& player) {
        return {ProtocolVersion, "game", "1", CloudRegionCode::eu, {player, tokens.IssueRoomToken(player, "game")}};
    }
    RawClient& Arrive(const std::string& player) {
        RawClient& client = clients.emplace_back(server->Port());
        EXPECT_EQ(client.Try(HelloOf(player)), Refusal::None);
        return client;
    }
    void Start(const std::function<void(server::Options&)>& adjust = {}) {
        server = std::make_unique<ServerProcess>([adjust](server::Options& options) {
            options.tokenKeyFile = options.dataFolder + "/key";
            Files::Replace(options.tokenKeyFile, Key);
            if (adjust) adjust(options);
        });
    }

    const server::Tokens tokens{Key};
    std::unique_ptr<ServerProcess> server;
    std::list<RawClient> clients;
};

TEST_F(Connections, RequestsWithoutTheAddressCookieHoldNoPlace) {
    // Two players, so 20 connections in all.
    Start([](server::Options& options) { options.rules.maxPlayers = 2; });
    Forger forger(server->Port(), 500);
    const auto start = Stopwatch::now();
    RawClient& ada = Arrive("ada");
    Arrive("bob");
    EXPECT_LT(Stopwatch::now() - start, 1s);

    // Their retransmissions keep coming meanwhile, and none of them is ever answered.
    const auto end = Stopwatch::now() + 1500ms;
    while (Stopwatch::now() < end) {
        forger.Pump();
        ada.Poll();
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(forger.Pump(), 0);
    ada.Send(AskForCounts());
    EXPECT_EQ(ada.Next<ServiceCounts>()->playersOnMaster, 2);
}

TEST_F(Connections, OneAddressOpensAFewConnectionsAndNotTooOften) {
    Start([](server::Options& options) {
        options.rules.allowGuests = true;
        options.rules.connections.maxPeersPerAddress = 3;
        options.rules.connections.attemptBurst = 4;
        options.rules.connections.attemptsPerSecond = 0.25;
    });
    {
        std::list<RawClient> open;
        for (int i = 0; i < 3; ++i) open.emplace_back(server->Port());
        EXPECT_FALSE(Connects(server->Port(), 500ms)) << "a fourth at once";
    }
    // The three are gone, and the fourth attempt that the address has left is the last for a while.
    EXPECT_TRUE(Connects(server->Port()));
    EXPECT_FALSE(Connects(server->Port(), 1s));
    EXPECT_TRUE(Connects(server->Port(), 5s));
}

TEST_F(Connections, APlayerHasOneRoomClientWhateverTheCredentials) {
    Start();
    RawClient& store = clients.emplace_back(server->Port());
    store.Send(StoreHello{ProtocolVersion, {"ada", tokens.IssueRoomToken("ada", "store")}, "Ada"});
    const std::string ticket = store.Next<StoreWelcome>().value().ticket;

    const Hello byToken = HelloOf("ada");
    const Hello byTicket{ProtocolVersion, "game", "1", CloudRegionCode::eu, {.ticket = ticket}};
    // A token is spent once its client has left, so each case brings fresh ones.
    const std::pair<Hello, Hello> cases[] = {
        {byToken, byToken}, {HelloOf("ada"), HelloOf("ada")}, {byTicket, HelloOf("ada")}};
    for (const auto& [first, later] : cases) {
        const Hello& earlier = first;
        // The one before must be gone first.
        std::list<RawClient> tries;
        ASSERT_TRUE(Eventually([&] { return tries.emplace_back(server->Port()).Try(earlier) == Refusal::None; }));
        RawClient& in = tries.back();
        RawClient again(server->Port());
        EXPECT_EQ(Name(again.Try(later)), Name(Refusal::AlreadyConnected));
        EXPECT_TRUE(again.IsDropped());

        // The one that is in stays, counted once.
        in.Send(AskForCounts());
        EXPECT_EQ(in.Next<ServiceCounts>()->playersOnMaster, 1);
    }

    // One that has gone silent, as that of a game that has stopped, gives way.
    RawClient& stale = Arrive("bob");
    std::this_thread::sleep_for(2500ms);
    Arrive("bob");
    EXPECT_TRUE(stale.IsDropped());
}

/// What arrives until `isLast` holds for one message. The others are kept alive meanwhile.
std::vector<ServerMessage> Collect(RawClient& client, const std::function<bool(const ServerMessage&)>& isLast,
                                   std::initializer_list<RawClient*> others = {}) {
    std::vector<ServerMessage> collected;
    Eventually([&] {
        for (RawClient* other : others) other->Poll();
        client.Poll();
        while (!client.inbox.empty()) {
            collected.push_back(std::move(client.inbox.front()));
            client.inbox.pop_front();
            if (isLast(collected.back())) return true;
        }
        return false;
    });
    return collected;
}

template <class Message>
int CountOf(const std::vector<ServerMessage>& messages) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                          [](const ServerMessage& m) { return std::holds_alternative<Message>(m); }));
}

TEST_F(Connections, AReceiverThatFallsBehindIsCutOffAlone) {
    // Whether its own share or all that the server keeps fills up first.
    const std::function<void(wire::TransportLimits&)> limits[] = {
        [](wire::TransportLimits& limit) { limit.maxQueuedBytes = 256 << 10; },
        [](wire::TransportLimits& limit) { limit.maxTotalQueuedBytes = 256 << 10; },
    };
    for (const auto& limit : limits) {
        clients.clear();
        Start([&limit](server::Options& options) { limit(options.rules.connections); });
        RawClient& host = Arrive("host");
        ASSERT_EQ(host.Try(CreateRoom{"room"}), Refusal::None);
        RawClient& reader = Arrive("reader");
        RawClient& sleeper = Arrive("sleeper");
        for (RawClient* guest : {&reader, &sleeper}) ASSERT_EQ(guest->Try(JoinRoom{"room"}), Refusal::None);
        ASSERT_TRUE(host.Next<ActorJoined>() && host.Next<ActorJoined>() && reader.Next<ActorJoined>());

        // The sleeper reads nothing from here on, so it acknowledges nothing either.
        // The reader takes each part before the next is sent.
        const std::string part(30'000, 'x');
        constexpr int Parts = 20;
        std::vector<ServerMessage> read;
        for (int i = 0; i < Parts; ++i) {
            host.Send(RoomEvent{0, 0, part});
            const std::vector<ServerMessage> more =
                Collect(reader, [](const ServerMessage& message) { return std::holds_alternative<RoomEvent>(message); },
                        {&host});
            read.insert(read.end(), more.begin(), more.end());
        }
        EXPECT_EQ(CountOf<RoomEvent>(read), Parts);
        EXPECT_EQ(CountOf<ActorLeft>(read), 1);
        EXPECT_TRUE(sleeper.IsDropped());
        host.Send(AskForCounts());
        const std::vector<ServerMessage> counts =
            Collect(host, [](const ServerMessage& message) { return std::holds_alternative<ServiceCounts>(message); });
        EXPECT_EQ(std::get<ServiceCounts>(counts.back()).playersInRooms, 2);
    }
}

TEST_F(Connections, AMemberWhoReadsLateGetsEveryMessageWholeAndInOrder) {
    Start();
    RawClient& host = Arrive("host");
    ASSERT_EQ(host.Try(CreateRoom{"room"}), Refusal::None);
    RawClient& late = Arrive("late");
    ASSERT_EQ(late.Try(JoinRoom{"room"}), Refusal::None);
    ASSERT_TRUE(host.Next<ActorJoined>());

    // Far more than the server gives its transport at once for one receiver, which reads nothing meanwhile.
    constexpr int Parts = 16;
    for (int i = 0; i < Parts; ++i) host.Send(RoomEvent{0, 0, std::string(30'000, static_cast<char>('a' + i))});
    // A while in which only the host is heard from.
    Eventually(
        [&] {
            host.Poll();
            return false;
        },
        1.5);
    std::string read;
    ASSERT_TRUE(Eventually([&] {
        late.Poll();
        host.Poll();
        for (; !late.inbox.empty(); late.inbox.pop_front()) {
            const auto* event = std::get_if<RoomEvent>(&late.inbox.front());
            if (event) read += event->content.front() + std::to_string(event->content.size()) + " ";
        }
        return read.size() >= std::size_t{Parts} * 7;
    }));
    std::string expected;
    for (int i = 0; i < Parts; ++i) expected += static_cast<char>('a' + i) + std::string("30000 ");
    EXPECT_EQ(read, expected);
}

TEST_F(Connections, AFlooderIsDroppedAndTheOthersStay) {
    Start();
    RawClient& flooder = Arrive("flooder");
    ASSERT_EQ(flooder.Try(CreateRoom{"room"}), Refusal::None);
    RawClient& member = Arrive("member");
    RawClient& other = Arrive("other");
    for (RawClient* guest : {&member, &other}) ASSERT_EQ(guest->Try(JoinRoom{"room"}), Refusal::None);
    ASSERT_TRUE(flooder.Next<ActorJoined>() && flooder.Next<ActorJoined>() && member.Next<ActorJoined>());

    // Each of these is more than a fighter sends in a minute.
    const std::string large(600'000, 'f');
    for (int i = 0; i < 3; ++i) flooder.Send(RoomEvent{0, 0, large});
    const std::vector<ServerMessage> read = Collect(
        member, [](const ServerMessage& message) { return std::holds_alternative<ActorLeft>(message); }, {&flooder});
    EXPECT_TRUE(flooder.IsDropped());
    EXPECT_EQ(CountOf<RoomEvent>(read), 1) << "the first was affordable";
    other.Send(RoomEvent{0, 0, "still here"});
    EXPECT_EQ(member.Next<RoomEvent>()->content, "still here");
}

TEST_F(Connections, ALossyLinkIsNotTakenForADeadOne) {
    Start();
    LossyRelay relay(server->Port(), {.delay = 300, .jitter = 60, .loss = 35}, 7);
    std::atomic<bool> isDone = false;
    std::jthread pump([&] {
        while (!isDone) relay.Pump();
    });
    RawClient& host = clients.emplace_back(relay.Port());
    ASSERT_EQ(host.Try(HelloOf("far")), Refusal::None);
    ASSERT_EQ(host.Try(CreateRoom{"room"}), Refusal::None);
    RawClient& near = Arrive("near");
    ASSERT_EQ(near.Try(JoinRoom{"room"}), Refusal::None);

    // Longer than any wait for silence, with the traffic of a fight both ways.
    int heard = 0;
    const auto take = [&] {
        for (RawClient* client : {&host, &near}) {
            client->Poll();
            heard += static_cast<int>(std::exchange(client->inbox, {}).size());
        }
    };
    constexpr int Sent = 60 * 14;
    for (int i = 0; i < Sent; ++i) {
        for (RawClient* client : {&host, &near}) client->Send(RoomEvent{0, 0, std::to_string(i)});
        std::this_thread::sleep_for(std::chrono::milliseconds(1000) / 60);
        take();
    }
    // Everything, and the guest's arrival.
    constexpr double Patience = 30;
    EXPECT_TRUE(Eventually(
        [&] {
            take();
            return heard >= 2 * Sent + 1;
        },
        Patience));
    EXPECT_FALSE(host.IsDropped(0.5) || near.IsDropped(0.5));
    isDone = true;
}

}  // namespace
