// Attacks on the room transport: what a connected stranger or member can make the server keep or resend, what many
// networks can hold, and what cookies cost.

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <thread>

#include "platform/math/random.h"
#include "platform/wire/transport.h"
#include "sim/attack/attack_tools.h"
#include "sim/attack/raw_peer.h"
#include "sim/attack/spread_relay.h"

namespace {

using namespace std::chrono_literals;
using Clock = AttackClock;

/// The most connections that a spread is given for an attack of connected peers: a few from each address.
int ConnectionsFrom(const AddressSpread& spread, int perAddress, int most) {
    return std::min(most, spread.addresses * perAddress);
}

/// Connected raw peers, one after another over the spread's addresses, that make themselves again when the server
/// drops them; `greet` may say hello to the server for a new one, and is false when it could not.
class RawCrowd {
public:
    RawCrowd(const AttackTarget& target, int count, std::function<bool(RawPeer&, int)> greet = nullptr)
        : target(target), greet(std::move(greet)), peers(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) Open(i);
        const Clock::time_point deadline = Clock::now() + AttackSetup;
        for (int i = 0; i < count; ++i) Finish(i, deadline);
    }

    /// Makes those again that the server dropped, from the same address, and tells how many that was.
    int Renew() {
        int renewed = 0;
        for (int i = 0; i < Count(); ++i) {
            if (peers[static_cast<std::size_t>(i)]->IsConnected()) continue;
            Open(i);
            Finish(i, Clock::now() + 1s);
            ++renewed;
        }
        return renewed;
    }

    int Count() const { return static_cast<int>(peers.size()); }
    RawPeer& operator[](int i) { return *peers[static_cast<std::size_t>(i)]; }

private:
    void Open(int i) {
        peers[static_cast<std::size_t>(i)] = std::make_unique<RawPeer>(target.port, target.spread.Address(i));
    }
    void Finish(int i, Clock::time_point deadline) {
        RawPeer& peer = (*this)[i];
        if (peer.AwaitConnection(deadline) && greet) greet(peer, i);
    }

    const AttackTarget& target;
    std::function<bool(RawPeer&, int)> greet;
    std::vector<std::unique_ptr<RawPeer>> peers;
};

/// The payload of one fragment as the server's peers make them, for a connection of that MTU.
std::uint32_t FragmentPayload(const ENetPeer& peer) {
    return peer.mtu - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);
}

/// Runs `step` on each peer of the crowd every `interval`, renewing those that were dropped, until the attack ends.
AttackOutcome Drive(const AttackTarget& target, RawCrowd& crowd, Clock::duration interval,
                    const std::function<int(RawPeer&, int step)>& step) {
    target.ready();
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    int renewed = 0;
    for (int n = 0; Clock::now() < target.until; ++n) {
        const Clock::time_point next = Clock::now() + interval;
        for (int i = 0; i < crowd.Count(); ++i) sent += static_cast<std::size_t>(step(crowd[i], n));
        while (Clock::now() < next) {
            for (int i = 0; i < crowd.Count(); ++i) crowd[i].Service();
            std::this_thread::sleep_for(1ms);
        }
        renewed += crowd.Renew();
    }
    return {static_cast<double>(sent) / SecondsSince(start), {{"reconnected", renewed}}};
}

// What a connected peer can make the server keep.

/// Within what the server's library accepts as not too far ahead.
constexpr int SequencesAhead = 20'000;

std::uint16_t Ahead(const RawPeer& peer, int by) {
    return static_cast<std::uint16_t>(peer.NextSequence() + 1 + by % SequencesAhead);
}

/// Fragments that claim far more than they bring: a million fragments of a byte, a message of a gigabyte, and
/// fragments that lie outside their message.
AttackOutcome FragmentClaims(const AttackTarget& target) {
    RawCrowd crowd(target, ConnectionsFrom(target.spread, 2, 128));
    return Drive(target, crowd, 50ms, [](RawPeer& peer, int step) {
        const std::uint16_t sequence = Ahead(peer, step * 3);
        std::string commands = FragmentCommand(sequence, sequence, 1 << 20, 0, 1, 0, "x");
        commands += FragmentCommand(sequence + 1, sequence + 1, 1, 0, 1 << 30, 0, "x");
        commands += FragmentCommand(sequence + 2, sequence + 2, 4, 1, 100, 99, std::string(200, 'x'));
        peer.SendCommands(commands);
        return 1;
    });
}

/// Players who each send two of the largest messages but for their last fragments, and then wait.
AttackOutcome UnfinishedMessages(const AttackTarget& target) {
    constexpr int Messages = 2;
    constexpr int DatagramsAtOnce = 40;
    RawCrowd crowd(target, ConnectionsFrom(target.spread, 4, 250), [&](RawPeer& peer, int i) {
        peer.Send(HelloOf(target, fmt::format("unfinished{}", i)));
        return peer.Await<wire::Welcome>(Clock::now() + AttackSetup).has_value();
    });
    std::map<const RawPeer*, std::uint32_t> sentOf;
    return Drive(target, crowd, 100ms, [&](RawPeer& peer, int) {
        if (!peer.IsConnected()) return 0;
        const std::uint32_t payload = FragmentPayload(peer.Peer());
        const std::uint32_t count = (wire::MaxMessageBytes + payload - 1) / payload;
        const std::uint16_t first = peer.NextSequence();
        std::uint32_t& sent = sentOf[&peer];
        int datagrams = 0;
        for (; datagrams < DatagramsAtOnce && sent < Messages * count; ++sent) {
            const std::uint32_t number = sent % count;
            if (number == count - 1) continue;
            const auto start = static_cast<std::uint16_t>(first + sent - number);
            const auto sequence = static_cast<std::uint16_t>(first + sent);
            peer.SendCommands(FragmentCommand(sequence, start, count, number, wire::MaxMessageBytes, number * payload,
                                              std::string(payload, 'u')));
            ++datagrams;
        }
        return datagrams;
    });
}

/// Empty reliable commands that skip the one that the server waits for, so that it keeps them all.
AttackOutcome OutOfOrderCommands(const AttackTarget& target) {
    constexpr int CommandsInADatagram = 200;
    RawCrowd crowd(target, ConnectionsFrom(target.spread, 1, 48));
    return Drive(target, crowd, 20ms, [](RawPeer& peer, int step) {
        std::string commands;
        for (int c = 0; c < CommandsInADatagram; ++c)
            commands += ReliableCommand(Ahead(peer, step * CommandsInADatagram + c), "");
        peer.SendCommands(commands);
        return 1;
    });
}

/// Members of busy rooms who never acknowledge what they are sent, and say nothing but a bare header each second.
AttackOutcome SilentMembers(const AttackTarget& target) {
    constexpr int RoomSize = 16;
    const int members = ConnectionsFrom(target.spread, 4, 240);
    const int rooms = members / RoomSize;
    const SpreadRelay relay(target.port, target.spread);
    std::list<WireClient> senders =
        Arrive(relay.Port(), rooms, [&](int i) { return HelloOf(target, fmt::format("busy{}", i)); });
    int room = 0;
    for (WireClient& sender : senders) {
        sender.Send(wire::CreateRoom{fmt::format("busy {}", room++)});
        sender.Await<wire::EnteredRoom>(Clock::now() + AttackSetup);
    }
    RawCrowd crowd(target, rooms * (RoomSize - 1), [&](RawPeer& peer, int i) {
        peer.Send(HelloOf(target, fmt::format("silent{}", i)));
        if (!peer.Await<wire::Welcome>(Clock::now() + AttackSetup)) return false;
        peer.Send(wire::JoinRoom{fmt::format("busy {}", i / (RoomSize - 1))});
        return peer.Await<wire::EnteredRoom>(Clock::now() + AttackSetup).has_value();
    });
    target.ready();
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    int dropped = 0;
    const std::string event(64, 'e');
    for (Clock::time_point nextHeader = start; Clock::now() < target.until;) {
        for (WireClient& sender : senders) sender.Send(wire::RoomEvent{0, 3, event});
        PollAll(senders);
        if (Clock::now() >= nextHeader) {
            nextHeader += 1s;
            for (int i = 0; i < crowd.Count(); ++i) {
                crowd[i].SendBareHeader();
            }
            sent += static_cast<std::size_t>(crowd.Count());
        }
        for (int i = 0; i < crowd.Count(); ++i) crowd[i].Ignore();
        std::this_thread::sleep_for(33ms);
    }
    for (int i = 0; i < crowd.Count(); ++i) dropped += crowd[i].HasBeenToldToGo() ? 1 : 0;
    return {static_cast<double>(sent) / SecondsSince(start), {{"membersDropped", dropped}}};
}

// What many addresses can hold.

/// As many players as each address may connect, held without doing anything.
AttackOutcome HeldConnections(const AttackTarget& target) {
    constexpr int PerAddress = 16;
    const SpreadRelay relay(target.port, target.spread);
    int admitted = 0;
    std::list<WireClient> held = Arrive(
        relay.Port(), target.spread.addresses * PerAddress,
        [&](int i) { return HelloOf(target, fmt::format("holder{}", i)); }, &admitted);
    target.ready();
    while (Clock::now() < target.until) {
        PollAll(held);
        std::this_thread::sleep_for(5ms);
    }
    return {0, {{"admitted", admitted}}};
}

/// A cookie for each socket, 0 where the server did not answer.
std::vector<std::uint32_t> CookiesOf(const std::vector<int>& sockets, int port) {
    std::vector<std::uint32_t> cookies;
    cookies.reserve(sockets.size());
    for (const int socket : sockets) cookies.push_back(FetchCookie(socket, port).value_or(0));
    return cookies;
}

/// Connection requests that bring the sender's own good cookie again and again, each for a new connection whose
/// handshake is never finished.
AttackOutcome HalfOpenConnects(const AttackTarget& target) {
    const std::vector<int> sockets = UdpSockets(target.spread);
    const std::vector<std::uint32_t> cookies = CookiesOf(sockets, target.port);
    Random random(3);
    target.ready();
    const Clock::time_point start = Clock::now();
    std::size_t sent = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += 100ms) {
        sent += Spray(sockets, target.port, static_cast<int>(sockets.size()) * 4, [&](int i) {
            return ConnectRequest(static_cast<std::uint32_t>(random.Range(1, 1 << 30)), static_cast<std::uint16_t>(i),
                                  cookies[static_cast<std::size_t>(i) % cookies.size()]);
        });
        std::this_thread::sleep_until(next);
    }
    CloseAll(sockets);
    return {static_cast<double>(sent) / SecondsSince(start)};
}

// What cookies and the datagrams around them cost.

/// Sends what `packet(socket, i)` makes from the sockets in turn at about `rate` a second until the attack ends.
AttackOutcome Blast(const AttackTarget& target, const std::vector<int>& sockets, double rate,
                    const std::function<std::string(std::size_t socket, std::uint64_t i)>& packet) {
    constexpr auto Slice = 5ms;
    const auto perSlice = static_cast<std::uint64_t>(rate * std::chrono::duration<double>(Slice).count());
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(target.port))};
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    target.ready();
    const Clock::time_point start = Clock::now();
    std::uint64_t sent = 0;
    for (Clock::time_point next = start; Clock::now() < target.until; next += Slice) {
        for (std::uint64_t i = 0; i < perSlice; ++i, ++sent) {
            const std::size_t socket = sent % sockets.size();
            const std::string bytes = packet(socket, sent);
            sendto(sockets[socket], bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        }
        std::this_thread::sleep_until(next);
    }
    CloseAll(sockets);
    return {static_cast<double>(sent) / SecondsSince(start)};
}

constexpr double CookieFloodRate = 100'000;
constexpr double CheapFloodRate = 300'000;

AttackOutcome ForgedCookies(const AttackTarget& target) {
    Random random(4);
    return Blast(target, UdpSockets(target.spread), CookieFloodRate, [&](std::size_t, std::uint64_t i) {
        return ConnectRequest(static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(i),
                              static_cast<std::uint32_t>(random.Range(1, 1 << 30)));
    });
}

AttackOutcome ReplayedCookies(const AttackTarget& target) {
    const std::vector<int> sockets = UdpSockets(target.spread);
    const std::vector<std::uint32_t> cookies = CookiesOf(sockets, target.port);
    return Blast(target, sockets, CheapFloodRate, [&](std::size_t socket, std::uint64_t i) {
        return ConnectRequest(static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(i), cookies[socket]);
    });
}

AttackOutcome CookieRequests(const AttackTarget& target) {
    std::string request(wire::CookieRequestBytes, '\0');
    std::copy(wire::CookieRequestMark.begin(), wire::CookieRequestMark.end(), request.begin());
    return Blast(target, UdpSockets(target.spread), CheapFloodRate,
                 [&](std::size_t, std::uint64_t) { return request; });
}

AttackOutcome CookieZero(const AttackTarget& target) {
    return Blast(target, UdpSockets(target.spread), CheapFloodRate, [](std::size_t, std::uint64_t i) {
        return ConnectRequest(static_cast<std::uint32_t>(i), static_cast<std::uint16_t>(i));
    });
}

/// Datagrams that name a peer, as a connected peer's do, so that they skip the cookies: the rest is random.
AttackOutcome PeerNumberJunk(const AttackTarget& target) {
    Random random(5);
    return Blast(target, UdpSockets(target.spread), CheapFloodRate, [&](std::size_t, std::uint64_t) {
        std::string bytes(static_cast<std::size_t>(random.Range(2, 64)), '\0');
        for (char& byte : bytes) byte = static_cast<char>(random.Range(0, 255));
        const auto peer = static_cast<std::uint16_t>(random.Range(0, 2047) | (random.Range(0, 3) << 12));
        bytes[0] = static_cast<char>(peer >> 8);
        bytes[1] = static_cast<char>(peer & 0xFF);
        return bytes;
    });
}

}  // namespace

std::vector<Attack> TransportAttacks() {
    return {
        {"fragment-claims", "fragments of connected strangers that claim far more than they bring", FragmentClaims},
        {"unfinished-messages", "250 players who begin the largest messages and never finish them", UnfinishedMessages},
        {"out-of-order-commands", "48 strangers sending empty reliable commands that skip the next one",
         OutOfOrderCommands},
        {"silent-members", "225 members of busy rooms who never acknowledge and send a bare header each second",
         SilentMembers},
        {"held-connections", "16 players from each address, held doing nothing", HeldConnections},
        {"half-open-connects", "handshakes begun with the sender's own cookie and never finished", HalfOpenConnects,
         HoldsSlots},
        {"forged-cookies", "100,000 connection requests a second with made-up cookies", ForgedCookies, HoldsSlots},
        {"replayed-cookies", "300,000 connection requests a second with the sender's own cookie", ReplayedCookies,
         HoldsSlots},
        {"cookie-requests", "300,000 cookie requests a second", CookieRequests, HoldsSlots},
        {"cookie-zero", "300,000 connection requests a second without a cookie", CookieZero, HoldsSlots},
        {"peer-number-junk", "300,000 random datagrams a second that name a peer", PeerNumberJunk},
    };
}
