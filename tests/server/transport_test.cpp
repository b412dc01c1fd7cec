#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "platform/base/files.h"
#include "platform/wire/admission.h"
#include "platform/wire/datagram_check.h"
#include "server/server.h"
#include "sim/attack/raw_peer.h"
#include "sim/server_process.h"
#include "support/raw_client.h"

namespace {

using namespace wire;
using namespace std::chrono_literals;
using Stopwatch = std::chrono::steady_clock;
using Kind = DatagramVerdict::Kind;

// What a connected peer may send
// ---------------------------------------------------------------------------------------

/// The peer has had its first ten messages delivered, and we have sent it a hundred, and fifty of the library's own.
constexpr PeerSequences Sequences{.delivered = 10, .sent = 100, .sentOwn = 50};
constexpr std::uint32_t Payload = 1372;

std::string Header(int flags = ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) {
    const auto bits = static_cast<std::uint16_t>(5 | flags);
    std::string header{static_cast<char>(bits >> 8), static_cast<char>(bits & 0xFF)};
    return flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? header + std::string(2, '\1') : header;
}

std::string Acknowledgement(std::uint8_t channel, std::uint16_t sequence) {
    ENetProtocolAcknowledge command{};
    command.header.command = ENET_PROTOCOL_COMMAND_ACKNOWLEDGE;
    command.header.channelID = channel;
    command.receivedReliableSequenceNumber = htons(sequence);
    return {reinterpret_cast<const char*>(&command), sizeof command};
}

std::string Ping(std::uint16_t sequence = 51) {
    std::string ping = CommandOfKind(ENET_PROTOCOL_COMMAND_PING, sequence).substr(0, sizeof(ENetProtocolPing));
    ping[1] = '\xFF';
    return ping;
}

/// Fragment `number` of a message of `length` bytes that begins at `start`, cut as the library cuts it.
std::string Fragment(std::uint16_t start, std::uint32_t length, std::uint32_t number) {
    const std::uint32_t count = (length + Payload - 1) / Payload;
    const std::uint32_t size = std::min(Payload, length - number * Payload);
    return FragmentCommand(static_cast<std::uint16_t>(start + number), start, count, number, length, number * Payload,
                           std::string(size, 'f'));
}

TEST(DatagramCheck, PassesWhatOurPeersSendAndRefusesTheRest) {
    const std::string unreliable = [] {
        std::string command = ReliableCommand(11, "x");
        command[0] = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE;
        return command;
    }();
    const struct {
        const char* what;
        std::string datagram;
        Kind kind;
    } cases[] = {
        {"a ping", Header() + Ping(), Kind::Pass},
        {"a header without the time", Header(0) + Ping(), Kind::Pass},
        {"acknowledgements and a message",
         Header() + Acknowledgement(0, 99) + Acknowledgement(0xFF, 50) + ReliableCommand(11, "hello"), Kind::Pass},
        {"every fragment of a long message", Header() + Fragment(11, 3000, 0), Kind::Pass},
        {"the last fragment", Header() + Fragment(11, 3000, 2), Kind::Pass},
        {"a message delivered before", Header() + ReliableCommand(3, "again"), Kind::Pass},
        {"nothing but the header", Header(), Kind::Ignore},
        {"a compressed datagram", Header(ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) + Ping(), Kind::Refuse},
        {"a truncated command", Header() + ReliableCommand(11, "hello").substr(0, 8), Kind::Refuse},
        {"a message longer than its datagram", Header() + ReliableCommand(11, "hello").substr(0, 9), Kind::Refuse},
        {"an empty message", Header() + ReliableCommand(11, ""), Kind::Refuse},
        {"an unreliable message", Header() + unreliable, Kind::Refuse},
        {"a message on another channel",
         Header() +
             [] {
                 std::string command = ReliableCommand(11, "x");
                 command[1] = 1;
                 return command;
             }(),
         Kind::Refuse},
        {"a ping on the messages' channel", Header() + CommandOfKind(ENET_PROTOCOL_COMMAND_PING, 51).substr(0, 4),
         Kind::Refuse},
        {"a connection request", Header() + CommandOfKind(ENET_PROTOCOL_COMMAND_CONNECT, 1), Kind::Refuse},
        {"an answer to one", Header() + CommandOfKind(ENET_PROTOCOL_COMMAND_VERIFY_CONNECT, 1), Kind::Refuse},
        {"an unsequenced message", Header() + CommandOfKind(ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED, 1), Kind::Refuse},
        {"more commands than the library puts in one",
         Header() +
             [] {
                 std::string pings;
                 for (int i = 0; i < 33; ++i) pings += Ping(static_cast<std::uint16_t>(51 + i));
                 return pings;
             }(),
         Kind::Refuse},
        {"a million fragments of a byte", Header() + FragmentCommand(11, 11, 1 << 20, 0, 1, 0, "x"), Kind::Refuse},
        {"a message of a gigabyte", Header() + FragmentCommand(11, 11, 1 << 20, 0, 1 << 30, 0, "x"), Kind::Refuse},
        {"one more byte than the largest message",
         Header() + FragmentCommand(11, 11, (MaxMessageBytes + Payload) / Payload, 0, MaxMessageBytes + 1, 0,
                                    std::string(Payload, 'f')),
         Kind::Refuse},
        {"fragments of a few bytes", Header() + FragmentCommand(11, 11, 100, 0, 1000, 0, std::string(10, 'f')),
         Kind::Refuse},
        {"a fragment outside its message", Header() + FragmentCommand(11, 11, 4, 1, 100, 99, std::string(200, 'f')),
         Kind::Refuse},
        {"a fragment number beyond the count", Header() + FragmentCommand(15, 11, 3, 4, 3000, 0, "f"), Kind::Refuse},
        {"a fragment whose sequence number is not its place",
         Header() + FragmentCommand(20, 11, 3, 1, 3000, Payload, std::string(Payload, 'f')), Kind::Refuse},
        {"a message too far ahead", Header() + ReliableCommand(10 + MostAhead + 1, "x"), Kind::Refuse},
    };
    for (const auto& [what, datagram, kind] : cases) {
        const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size());
        EXPECT_EQ(CheckDatagram(bytes, Sequences).kind, kind) << what;
    }
}

DatagramVerdict Check(const std::string& datagram) {
    return CheckDatagram(std::span(reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size()), Sequences);
}

TEST(DatagramCheck, TellsWhatTheLibraryWillKeepAndWhetherThePeerIsThere) {
    // The next message, one that waits for an earlier one, and one that came before.
    const DatagramVerdict messages =
        Check(Header() + ReliableCommand(11, "next") + ReliableCommand(14, "later") + ReliableCommand(9, "old"));
    ASSERT_EQ(messages.keepingCount, 2);
    EXPECT_EQ(messages.keeping[0].ahead, 1);
    EXPECT_EQ(messages.keeping[1].ahead, 4);
    EXPECT_GT(messages.keeping[1].cost, 5);

    // A fragment costs its whole message, whichever of them comes first.
    const DatagramVerdict fragment = Check(Header() + Fragment(20, 1 << 20, 7));
    ASSERT_EQ(fragment.keepingCount, 1);
    EXPECT_TRUE(fragment.keeping[0].isFragment);
    EXPECT_EQ(fragment.keeping[0].ahead, 10);
    EXPECT_EQ(fragment.keeping[0].span, (1 << 20) / Payload + 1);
    EXPECT_GE(fragment.keeping[0].cost, std::size_t{1} << 20);

    // Only an acknowledgement of something recent shows that the peer reads.
    EXPECT_TRUE(Check(Header() + Acknowledgement(0, 97)).acknowledges);
    EXPECT_TRUE(Check(Header() + Acknowledgement(0xFF, 50)).acknowledges);
    EXPECT_FALSE(Check(Header() + Acknowledgement(0, 30000)).acknowledges);
    EXPECT_TRUE(Check(Header() + Ping()).isHeard);
    EXPECT_FALSE(Check(Header()).isHeard);
}

// Allowances and cookies
// -----------------------------------------------------------------------------------------------

TEST(Allowances, AnAllowanceRefillsAndManySendersDoNotTakeAnother) {
    Allowances allowances(3, 2, 256);
    const auto start = Stopwatch::now();
    const std::uint32_t honest = 7;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(allowances.Take(honest, start));
    EXPECT_FALSE(allowances.Take(honest, start));
    // Others, fewer than the table holds, use their own.
    for (std::uint32_t other = 100; other < 140; ++other) allowances.Take(other, start);
    EXPECT_FALSE(allowances.Take(honest, start + 100ms)) << "an allowance that others' arrivals made whole again";
    EXPECT_TRUE(allowances.Take(honest, start + 600ms));
}

TEST(Cookies, ACookieBelongsToItsAddressPortAndPeriod) {
    const Cookies cookies;
    const std::uint32_t cookie = cookies.For(0x0100007F, 7000, 5);
    EXPECT_EQ(cookies.For(0x0100007F, 7000, 5), cookie);
    EXPECT_NE(cookies.For(0x0200007F, 7000, 5), cookie);
    EXPECT_NE(cookies.For(0x0100007F, 7001, 5), cookie);
    EXPECT_NE(cookies.For(0x0100007F, 7000, 6), cookie);
    EXPECT_NE(Cookies().For(0x0100007F, 7000, 5), cookie) << "another server's key";
}

// The transport under a server
// -----------------------------------------------------------------------------------------

const std::string Key = "a key that the test shares with the server";

class RoomTransport : public testing::Test {
protected:
    Hello HelloOf(const std::string& player) {
        return {ProtocolVersion, "game", "1", CloudRegionCode::eu, {player, tokens.IssueRoomToken(player, "game")}};
    }
    void Start(const std::function<void(server::Options&)>& adjust = {}) {
        server = std::make_unique<ServerProcess>([adjust](server::Options& options) {
            options.tokenKeyFile = options.dataFolder + "/key";
            Files::Replace(options.tokenKeyFile, Key);
            if (adjust) adjust(options);
        });
    }
    /// A raw peer from that address, connected.
    RawPeer& Connect(const std::string& from) {
        RawPeer& peer = *raws.emplace_back(std::make_unique<RawPeer>(server->Port(), from));
        EXPECT_TRUE(peer.AwaitConnection(Stopwatch::now() + 2s)) << from;
        return peer;
    }
    /// Services the peer for a while; whether the server hung up meanwhile.
    static bool IsDropped(RawPeer& peer, std::chrono::milliseconds patience = 1s) {
        const auto end = Stopwatch::now() + patience;
        while (peer.IsConnected() && Stopwatch::now() < end) {
            peer.Service();
            std::this_thread::sleep_for(1ms);
        }
        return !peer.IsConnected();
    }
    /// Players in rooms or not, once the messages before the server's answer are read.
    static int PlayersOnServer(RawClient& client) {
        client.Send(AskForCounts());
        int players = -1;
        Eventually([&] {
            client.Poll();
            for (const ServerMessage& message : std::exchange(client.inbox, {})) {
                if (const auto* counts = std::get_if<ServiceCounts>(&message))
                    players = counts->playersOnMaster + counts->playersInRooms;
            }
            return players >= 0;
        });
        return players;
    }

    const server::Tokens tokens{Key};
    std::unique_ptr<ServerProcess> server;
    std::list<std::unique_ptr<RawPeer>> raws;
};

TEST_F(RoomTransport, APeerThatSendsWhatNoClientSendsIsDroppedAndNothingIsKeptForIt) {
    Start();
    RawClient honest(server->Port());
    ASSERT_EQ(honest.Try(HelloOf("honest")), Refusal::None);
    const std::function<void(RawPeer&)> attacks[] = {
        [](RawPeer& peer) {
            peer.SendCommands(FragmentCommand(peer.NextSequence(), peer.NextSequence(), 1 << 20, 0, 1, 0, "x"));
        },
        [](RawPeer& peer) {
            peer.SendCommands(ReliableCommand(static_cast<std::uint16_t>(peer.NextSequence() + 1), ""));
        },
        [](RawPeer& peer) { peer.SendCommands(CommandOfKind(ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE, 1)); },
    };
    for (const auto& attack : attacks) {
        RawPeer& attacker = Connect("127.0.3.1");
        attack(attacker);
        EXPECT_TRUE(IsDropped(attacker));
    }
    // Beginning messages that it never finishes, within what one peer may have kept, costs it nothing; beyond that it
    // is dropped too.
    RawPeer& beginner = Connect("127.0.3.2");
    const std::uint32_t payload = beginner.Peer().mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
    const auto first = beginner.NextSequence();
    const std::uint32_t count = (MaxMessageBytes + payload - 1) / payload;
    beginner.SendCommands(FragmentCommand(first, first, count, 0, MaxMessageBytes, 0, std::string(payload, 'b')));
    EXPECT_FALSE(IsDropped(beginner, 300ms));
    const auto second = static_cast<std::uint16_t>(first + count);
    beginner.SendCommands(FragmentCommand(second, second, count, 0, MaxMessageBytes, 0, std::string(payload, 'b')));
    EXPECT_TRUE(IsDropped(beginner));
    EXPECT_EQ(PlayersOnServer(honest), 1);
}

TEST_F(RoomTransport, MessagesKeptForAllPeersAreBoundedTogether) {
    // Ten peers each begin a message of a megabyte, which fits what one may have kept but not what eight may.
    Start([](server::Options& options) { options.rules.connections.maxTotalQueuedBytes = 8 << 20; });
    RawClient honest(server->Port());
    ASSERT_EQ(honest.Try(HelloOf("honest")), Refusal::None);
    int dropped = 0;
    for (int i = 0; i < 10; ++i) {
        RawPeer& peer = Connect(fmt::format("127.0.4.{}", i + 1));
        const std::uint32_t payload = peer.Peer().mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
        const auto first = peer.NextSequence();
        peer.SendCommands(FragmentCommand(first, first, (MaxMessageBytes + payload - 1) / payload, 0, MaxMessageBytes,
                                          0, std::string(payload, 'b')));
    }
    for (const auto& peer : raws) dropped += IsDropped(*peer, 200ms) ? 1 : 0;
    EXPECT_GE(dropped, 2);
    EXPECT_LE(dropped, 4);
    EXPECT_EQ(PlayersOnServer(honest), 1);
}

TEST_F(RoomTransport, ConnectionsAreBoundedByNetworkAndStrangersGiveWayToNewcomers) {
    // 24 connections, of which three may be strangers'.
    Start([](server::Options& options) {
        options.rules.maxPlayers = 4;
        options.rules.connections.maxPeersPerNetwork = 3;
        options.rules.connections.strangerShare = 0.125;
    });
    RawClient player(server->Port());
    ASSERT_EQ(player.Try(HelloOf("player")), Refusal::None);
    // Three addresses of one network take what it may have.
    for (int i = 1; i <= 3; ++i) Connect(fmt::format("127.0.5.{}", i));
    RawPeer refused(server->Port(), "127.0.5.4");
    EXPECT_FALSE(refused.AwaitConnection(Stopwatch::now() + 1s));
    // A stranger from another network takes the place of the oldest, and the player keeps theirs.
    Connect("127.0.6.1");
    EXPECT_TRUE(IsDropped(*raws.front(), 500ms)) << "the oldest stranger";
    for (auto later = std::next(raws.begin()); later != raws.end(); ++later) EXPECT_FALSE(IsDropped(**later, 100ms));
    EXPECT_EQ(PlayersOnServer(player), 1);
}

TEST_F(RoomTransport, AMemberThatAcknowledgesNothingIsGivenUpThoughItKeepsTalking) {
    Start();
    RawClient host(server->Port());
    ASSERT_EQ(host.Try(HelloOf("host")), Refusal::None);
    ASSERT_EQ(host.Try(CreateRoom{"room"}), Refusal::None);
    RawPeer& silent = Connect("127.0.8.1");
    silent.Send(HelloOf("silent"));
    ASSERT_TRUE(silent.Await<Welcome>(Stopwatch::now() + 2s));
    silent.Send(JoinRoom{"room"});
    ASSERT_TRUE(silent.Await<EnteredRoom>(Stopwatch::now() + 2s));

    // It pings but never acknowledges the events that it is sent.
    const auto start = Stopwatch::now();
    std::uint16_t ping = 0x100;
    while (!silent.HasBeenToldToGo() && Stopwatch::now() - start < 13s) {
        host.Send(RoomEvent{0, 1, "event"});
        host.Poll();
        silent.SendCommands(Ping(ping++));
        silent.Ignore();
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_TRUE(silent.HasBeenToldToGo());
    EXPECT_EQ(PlayersOnServer(host), 1);
}

}  // namespace
