#include "platform/wire/transport.h"

#include <enet/enet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/base/log.h"
#include "platform/wire/admission.h"
#include "platform/wire/datagram_check.h"
#include "platform/wire/messages.h"

namespace wire {
namespace {

using namespace std::chrono_literals;
using Stopwatch = Transport::Stopwatch;

constexpr std::size_t ChannelCount = 1;
/// What a queued copy of a message costs besides its bytes: the packet, its command and our record of it.
constexpr std::size_t CopyOverhead = 160;
constexpr int SocketBufferBytes = 4 << 20;
/// ENet walks all of a peer's queued packets each time it sends, so it is handed a peer's messages only while less than
/// this of them is unacknowledged, twice what it keeps in flight; the rest wait with us.
constexpr std::size_t HandedBytes = 128 << 10;

/// A peer from which nothing at all has arrived for this long is given up. It pings every half second when it has
/// nothing else to say.
constexpr auto SilenceLimit = 10s;
/// ENet's own limit, for acknowledgements alone; the silence limit above comes first.
constexpr enet_uint32 AcknowledgementLimitMilliseconds = 60'000;
/// Retransmissions back off to at most this many round trips, so that a lost packet on a lossy link holds up the
/// messages behind it for a bounded time.
constexpr enet_uint32 RetransmissionRoundTrips = 2;
constexpr enet_uint32 ShortestRetransmissionMilliseconds = 100;
constexpr enet_uint32 LongestRetransmissionMilliseconds = 1500;
/// Only for a peer that has acknowledged something this recently. One that is heard from but acknowledges nothing is
/// resent to no more often than the longest wait above, and one that is not heard from is left to back off, so that
/// resending to it costs little.
constexpr auto BoundedRetransmissionSilence = 1s;
/// A peer that leaves all that it was sent unacknowledged for this long is given up, however much else it says. As
/// long as the silence above, since a game that stalls for a few seconds does not acknowledge either.
constexpr auto AcknowledgementSilenceLimit = SilenceLimit;
/// What the library may keep of one peer's messages on their way in: the largest message, and the small ones that come
/// after it while it is not whole.
constexpr std::size_t MaxKeptBytes = MaxMessageBytes + (256 << 10);
/// Before the first round trip is known.
constexpr enet_uint32 LongestHandshakeRetransmissionMilliseconds = 500;
/// From the first packet of a connection to its end of the handshake.
constexpr auto HandshakeLimit = 5s;
/// Strangers pushed out for newcomers of other networks: at most this many at once, and then each second as many as
/// strangers may hold places. A flood of requests must not push out a handshake that waits for a datagram lost in
/// the flood, which is sent again within half a second.
constexpr double EvictionBurst = 64;

/// A cookie is good for one or two of these.
constexpr auto CookiePeriod = 10s;
constexpr auto RequestInterval = 200ms;
/// Rows of each table of allowances, four senders to a row.
constexpr std::size_t AllowanceRows = 4096;
/// Before any cookie is made or checked: what one address, and one network, may ask for at least. A client asks for a
/// cookie every 200 ms until it has one; where more connections may be begun, as many cookies and twice as many
/// requests may be asked for.
constexpr double CookieBurst = 16;
constexpr double CookiesPerSecond = 8;
constexpr double NetworkCookieBurst = 64;
constexpr double NetworkCookiesPerSecond = 32;
constexpr double RequestBurst = 32;
constexpr double RequestsPerSecond = 16;
constexpr double NetworkRequestBurst = 128;
constexpr double NetworkRequestsPerSecond = 64;

std::optional<ENetAddress> Resolve(const Address& address) {
    static const bool isReady = enet_initialize() == 0;
    ENetAddress resolved{.port = static_cast<enet_uint16>(address.port)};
    if (!isReady || enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
    return resolved;
}

bool StartsWith(std::span<const enet_uint8> bytes, const std::array<char, 4>& mark) {
    return bytes.size() >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

enet_uint32 ReadBigEndian32(const enet_uint8* bytes) {
    return static_cast<enet_uint32>(bytes[0]) << 24 | static_cast<enet_uint32>(bytes[1]) << 16 |
           static_cast<enet_uint32>(bytes[2]) << 8 | bytes[3];
}

/// Bytes that many peers share while each has a packet of its own.
struct SharedBytes {
    std::string bytes;
    int copies = 0;
};

bool IsConnecting(const ENetPeer& peer) {
    return peer.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || peer.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           peer.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

bool IsFree(const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; }

/// Counts of connections by address or network.
using Counts = std::unordered_map<std::uint32_t, int>;

void Count(Counts& counts, std::uint32_t key, int change) {
    if ((counts[key] += change) <= 0) counts.erase(key);
}

int CountOf(const Counts& counts, std::uint32_t key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

struct Transport::Host {
    struct Copy {
        Host* host;
        PeerId peer;
        SharedBytes* shared;
        bool isHanded = false;
    };
    /// Something that the library keeps of a peer's messages on their way in, by the sequence number at which it
    /// begins, counted without going round.
    struct Kept {
        std::uint32_t span = 1;
        std::uint32_t length = 0;
        std::size_t cost = 0;
        bool isFragment = false;
    };
    /// A slot and the connection in it.
    using Stranger = std::pair<PeerId, enet_uint32>;
    /// How a slot is counted among the connections by address and network.
    struct Counted {
        bool isCounted = false;
        bool isHandshake = false;
        std::uint32_t address = 0;
    };
    struct PeerRecord {
        std::size_t queuedBytes = 0;
        /// Of the messages that ENet has.
        std::size_t handedBytes = 0;
        /// Those that ENet has not been given yet, in order.
        std::deque<ENetPacket*> held;
        Stopwatch::time_point firstHeard;
        Stopwatch::time_point lastHeard;
        Stopwatch::time_point lastAcknowledged;
        /// Since when something that we sent has been waiting for its acknowledgement.
        Stopwatch::time_point awaitedSince;
        bool isAwaiting = false;
        /// Of the connection that the times above belong to; another one in the same slot starts again.
        enet_uint32 connectId = 0;
        bool isKnown = false;
        bool isTrusted = false;
        /// To be dropped once the library is done reading; nothing more of it is read.
        bool isCondemned = false;
        /// The messages on their way in that the library keeps, and what they cost.
        std::map<std::uint32_t, Kept> kept;
        std::size_t keptBytes = 0;
        /// The last delivered message, counted without going round, and as the library counts it.
        std::uint32_t delivered = 0;
        enet_uint16 deliveredSeen = 0;
        Counted counted;

        std::size_t Charged() const { return queuedBytes + keptBytes; }
    };

    static std::unique_ptr<Host> Open(const ENetAddress* address, const TransportLimits& limits) {
        ENetHost* enet = enet_host_create(address, limits.maxPeers, ChannelCount, 0, 0);
        if (!enet) return nullptr;
        enet->maximumPacketSize = MaxMessageBytes;
        // Enough for one whole message on its way in, besides the small ones.
        enet->maximumWaitingData = MaxMessageBytes + (64 << 10);
        enet->duplicatePeers = limits.maxPeersPerAddress;
        enet->intercept = address ? InterceptAtServer : InterceptAtClient;
        enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
        auto host = std::unique_ptr<Host>(new Host(limits, enet, address != nullptr));
        const std::lock_guard lock(OwnersGuard());
        Owners()[enet] = host.get();
        ++OwnersChanged();
        return host;
    }

    Host(const TransportLimits& given, ENetHost* opened, bool listens)
        : limits(given),
          isServer(listens),
          peers(given.maxPeers),
          cookieAllowances(std::max<double>(CookieBurst, given.attemptBurst),
                           std::max(CookiesPerSecond, 2 * given.attemptsPerSecond), listens ? AllowanceRows : 1),
          networkCookieAllowances(std::max<double>(NetworkCookieBurst, given.networkAttemptBurst),
                                  std::max(NetworkCookiesPerSecond, 2 * given.networkAttemptsPerSecond),
                                  listens ? AllowanceRows : 1),
          requestAllowances(std::max<double>(RequestBurst, 2 * given.attemptBurst),
                            std::max(RequestsPerSecond, 4 * given.attemptsPerSecond), listens ? AllowanceRows : 1),
          networkRequestAllowances(std::max<double>(NetworkRequestBurst, 2 * given.networkAttemptBurst),
                                   std::max(NetworkRequestsPerSecond, 4 * given.networkAttemptsPerSecond),
                                   listens ? AllowanceRows : 1),
          attempts(given.attemptBurst, given.attemptsPerSecond, listens ? AllowanceRows : 1),
          networkAttempts(given.networkAttemptBurst, given.networkAttemptsPerSecond, listens ? AllowanceRows : 1),
          evictions(EvictionBurst, std::max(1.0, given.strangerShare * given.maxPeers), 1),
          enet(opened, enet_host_destroy) {}
    ~Host() {
        for (PeerId peer = 0; peer < PeerCount(); ++peer) ReleaseHeld(peer);
        const std::lock_guard lock(OwnersGuard());
        Owners().erase(enet.get());
        ++OwnersChanged();
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// ENet's callback has no room for a pointer of ours.
    static std::unordered_map<const ENetHost*, Host*>& Owners() {
        static std::unordered_map<const ENetHost*, Host*> owners;
        return owners;
    }
    static std::mutex& OwnersGuard() {
        static std::mutex guard;
        return guard;
    }
    /// Counts the changes of owners, since a host made later may have the address of one destroyed.
    static std::atomic<unsigned>& OwnersChanged() {
        static std::atomic<unsigned> changes = 0;
        return changes;
    }
    /// Asked for every datagram, so the last answer is kept at hand until the owners change.
    static Host& OwnerOf(const ENetHost* enet) {
        thread_local const ENetHost* lastHost = nullptr;
        thread_local Host* lastOwner = nullptr;
        thread_local unsigned lastChanges = 0;
        if (enet != lastHost || OwnersChanged() != lastChanges) {
            const std::lock_guard lock(OwnersGuard());
            lastOwner = Owners().at(enet);
            lastHost = enet;
            lastChanges = OwnersChanged();
        }
        return *lastOwner;
    }

    ENetPeer* Peer(PeerId peer) const { return &enet->peers[peer]; }
    PeerId IdOf(const ENetPeer* peer) const { return static_cast<PeerId>(peer - enet->peers); }

    // Connecting ------------------------------------------------------------------------------------------------------

    enet_uint32 CookieFor(const ENetAddress& address, std::int64_t period) const {
        return cookies.For(address.host, address.port, period);
    }

    static std::int64_t CookiePeriodNow() {
        return std::chrono::duration_cast<std::chrono::seconds>(Stopwatch::now().time_since_epoch()) / CookiePeriod;
    }

    static int InterceptAtServer(ENetHost* enet, ENetEvent* /*event*/) {
        Host& host = OwnerOf(enet);
        const std::span<const enet_uint8> bytes(enet->receivedData, enet->receivedDataLength);
        if (StartsWith(bytes, CookieRequestMark)) {
            if (bytes.size() == CookieRequestBytes) host.AnswerRequest();
            return 1;
        }
        if (bytes.size() < 2) return 1;
        const int peerBits = bytes[0] << 8 | bytes[1];
        const int peer = peerBits & ENET_PROTOCOL_MAXIMUM_PEER_ID;
        if (peer != ENET_PROTOCOL_MAXIMUM_PEER_ID) return host.IsFromPeer(peer, peerBits, bytes) ? 0 : 1;
        // The peer number of a sender who has none yet: it may only ask to connect.
        return host.IsWelcomeRequest(bytes, peerBits) ? 0 : 1;
    }

    /// The sender and its network have cookies left to ask for.
    bool MayHaveCookie(const ENetAddress& from, Stopwatch::time_point now) {
        return cookieAllowances.Take(from.host, now) && networkCookieAllowances.Take(NetworkOf(from.host), now);
    }

    void AnswerRequest() {
        if (!MayHaveCookie(enet->receivedAddress, Stopwatch::now())) return;
        std::array<enet_uint8, CookieAnswerBytes> answer{};
        std::memcpy(answer.data(), CookieMark.data(), CookieMark.size());
        const enet_uint32 cookie = ENET_HOST_TO_NET_32(CookieFor(enet->receivedAddress, CookiePeriodNow()));
        std::memcpy(answer.data() + CookieMark.size(), &cookie, sizeof cookie);
        const ENetBuffer buffer{.data = answer.data(), .dataLength = answer.size()};
        enet_socket_send(enet->socket, &enet->receivedAddress, &buffer, 1);
    }

    /// A lone connection request that brings a fresh cookie for its address, from an address and network that have
    /// room left. The cheap tests come first, and the sender's allowance before the cookie.
    bool IsWelcomeRequest(std::span<const enet_uint8> bytes, int peerBits) {
        const std::size_t headerSize =
            (peerBits & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
        if ((peerBits & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) ||
            bytes.size() != headerSize + sizeof(ENetProtocolConnect))
            return false;
        const enet_uint8* command = bytes.data() + headerSize;
        if ((command[0] & ENET_PROTOCOL_COMMAND_MASK) != ENET_PROTOCOL_COMMAND_CONNECT) return false;
        const enet_uint32 cookie = ReadBigEndian32(command + offsetof(ENetProtocolConnect, data));
        if (cookie == 0) return false;
        const ENetAddress& from = enet->receivedAddress;
        const std::uint32_t network = NetworkOf(from.host);
        const Stopwatch::time_point now = Stopwatch::now();
        if (!requestAllowances.Take(from.host, now) || !networkRequestAllowances.Take(network, now)) return false;
        const std::int64_t period = CookiePeriodNow();
        if (cookie != CookieFor(from, period) && cookie != CookieFor(from, period - 1)) return false;
        if (!HasRoomFor(from.host, network)) return false;
        if (!attempts.Take(from.host, now) || !networkAttempts.Take(network, now)) return false;
        arrivals.push_back(from.host);
        const bool isFull = StrangerCount() > StrangerPlaces() || OccupiedCount() >= PeerCount();
        if (isFull && !GiveWayToNewcomer(network)) {
            arrivals.pop_back();
            return false;
        }
        return true;
    }

    /// The connections from the address and its network, open and opening, leave room for one more.
    bool HasRoomFor(std::uint32_t address, std::uint32_t network) const {
        int fromAddress = 0;
        int fromNetwork = 0;
        for (const std::uint32_t arrival : arrivals) {
            fromAddress += arrival == address ? 1 : 0;
            fromNetwork += NetworkOf(arrival) == network ? 1 : 0;
        }
        return CountOf(connectionsByAddress, address) + fromAddress < limits.maxPeersPerAddress &&
               CountOf(connectionsByNetwork, network) + fromNetwork < limits.maxPeersPerNetwork &&
               CountOf(handshakesByAddress, address) + fromAddress < limits.maxHandshakesPerAddress &&
               CountOf(handshakesByNetwork, network) + fromNetwork < limits.maxHandshakesPerNetwork;
    }

    int StrangerPlaces() const { return std::max(1, static_cast<int>(limits.strangerShare * PeerCount())); }
    int StrangerCount() const { return strangerCount + static_cast<int>(arrivals.size()); }
    int OccupiedCount() const { return occupiedCount + static_cast<int>(arrivals.size()); }

    /// A stranger goes at once, so that its place is free for a request from that network: the oldest of that network's
    /// own, so that a crowd of networks that each hold some push out only their own; or else, for the network's first
    /// newcomer since the last look at the slots, of all, the oldest whose
    /// handshake is still under way, which an honest client finishes in a round trip; or else the oldest. False when
    /// none may go, and the newcomer is turned away.
    bool GiveWayToNewcomer(std::uint32_t network) {
        constexpr int MostLooked = 64;
        if (const auto own = strangersByNetwork.find(network); own != strangersByNetwork.end()) {
            std::deque<Stranger>& ownStrangers = own->second;
            while (!ownStrangers.empty() && !IsStranger(ownStrangers.front())) ownStrangers.pop_front();
            if (!ownStrangers.empty()) {
                Evict(ownStrangers.front().first);
                return true;
            }
            strangersByNetwork.erase(own);
        }
        // Newcomers of one network make no room for each other.
        const bool isAlreadyArriving = std::count_if(arrivals.begin(), arrivals.end(), [&](std::uint32_t arrival) {
                                           return NetworkOf(arrival) == network;
                                       }) > 1;
        if (isAlreadyArriving || !evictions.Take(0, Stopwatch::now())) return false;
        while (!strangers.empty() && !IsStranger(strangers.front())) strangers.pop_front();
        std::optional<PeerId> chosen;
        int looked = 0;
        for (const Stranger& stranger : strangers) {
            if (!IsStranger(stranger)) continue;
            if (IsConnecting(*Peer(stranger.first))) {
                chosen = stranger.first;
                break;
            }
            if (!chosen) chosen = stranger.first;
            if (++looked == MostLooked) break;
        }
        if (!chosen) return false;
        Evict(*chosen);
        return true;
    }

    /// One that is connected is told.
    void Evict(PeerId id) {
        if (!IsConnecting(*Peer(id))) return Drop(id);
        enet_peer_reset(Peer(id));
        Forget(id);
    }

    bool IsStranger(const Stranger& stranger) const {
        const auto [id, connectId] = stranger;
        const PeerRecord& record = peers[id];
        return !IsFree(*Peer(id)) && !record.isTrusted && !record.isCondemned && Peer(id)->connectID == connectId;
    }

    static int InterceptAtClient(ENetHost* enet, ENetEvent* /*event*/) {
        Host& host = OwnerOf(enet);
        const std::span<const enet_uint8> bytes(enet->receivedData, enet->receivedDataLength);
        if (!StartsWith(bytes, CookieMark)) {
            host.NoteHeard(0);
            return 0;
        }
        const bool isFromServer =
            enet->receivedAddress.host == host.server.host && enet->receivedAddress.port == host.server.port;
        if (bytes.size() == CookieAnswerBytes && isFromServer && !host.cookie) {
            host.cookie = ReadBigEndian32(bytes.data() + CookieMark.size());
        }
        return 1;
    }

    /// The client's side of the cookie exchange, until it can ask to connect.
    void Challenge() {
        if (isServer || isConnectRequested) return;
        if (cookie) {
            isConnectRequested = true;
            // When that fails the connection never comes about, which the caller's deadline tells.
            enet_host_connect(enet.get(), &server, ChannelCount, *cookie);
            return;
        }
        const Stopwatch::time_point now = Stopwatch::now();
        if (now < nextRequest) return;
        nextRequest = now + RequestInterval;
        std::array<enet_uint8, CookieRequestBytes> request{};
        std::memcpy(request.data(), CookieRequestMark.data(), CookieRequestMark.size());
        const ENetBuffer buffer{.data = request.data(), .dataLength = request.size()};
        enet_socket_send(enet->socket, &server, &buffer, 1);
    }

    // Keeping track of peers ------------------------------------------------------------------------------------------

    /// For the client, whose only peer is the server: anything from the server shows that it is there.
    void NoteHeard(int peer) {
        if (peer >= PeerCount() || IsFree(*Peer(peer))) return;
        peers[peer].lastHeard = peers[peer].lastAcknowledged = Stopwatch::now();
    }

    /// A datagram that names a connection: passed on when it comes from that connection's peer and holds only what our
    /// clients send. One that holds something else condemns its sender.
    bool IsFromPeer(int id, int peerBits, std::span<const enet_uint8> bytes) {
        if (id >= PeerCount()) return false;
        const ENetPeer& peer = *Peer(id);
        PeerRecord& record = peers[id];
        const ENetAddress& from = enet->receivedAddress;
        const int session = (peerBits & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT;
        if (IsFree(peer) || peer.state == ENET_PEER_STATE_ZOMBIE || record.isCondemned ||
            peer.address.host != from.host || peer.address.port != from.port || session != peer.incomingSessionID ||
            peer.channelCount == 0)
            return false;
        const ENetChannel& channel = peer.channels[0];
        const DatagramVerdict verdict = CheckDatagram(bytes, {.delivered = channel.incomingReliableSequenceNumber,
                                                              .sent = channel.outgoingReliableSequenceNumber,
                                                              .sentOwn = peer.outgoingReliableSequenceNumber});
        if (verdict.kind == DatagramVerdict::Kind::Refuse) {
            Condemn(id, "it sends what no client of ours sends");
            return false;
        }
        if (verdict.kind == DatagramVerdict::Kind::Ignore) return false;
        const Stopwatch::time_point now = Stopwatch::now();
        // Its first datagrams may come before the library tells of the connection.
        Know(id, now);
        record.lastHeard = now;
        if (verdict.acknowledges) record.lastAcknowledged = now;
        return Keep(id, std::span(verdict.keeping.data(), verdict.keepingCount));
    }

    // Charging what is kept on its way in ---------------------------------------------------------------------------

    /// Charges what the library will keep of the datagram's messages to the peer and to the total. False, with the
    /// peer condemned, when a fragment contradicts the message that it belongs to or the peer is owed too much.
    bool Keep(PeerId id, std::span<const Keeping> keeping) {
        PeerRecord& record = peers[id];
        const std::uint32_t delivered = Delivered(id);
        for (const Keeping& next : keeping) {
            const std::uint32_t start = delivered + next.ahead;
            const auto [found, isNew] =
                record.kept.try_emplace(start, Kept{next.span, next.length, next.cost, next.isFragment});
            if (!isNew) {
                const Kept& known = found->second;
                if (known.isFragment != next.isFragment || known.span != next.span || known.length != next.length) {
                    Condemn(id, "its fragments contradict each other");
                    return false;
                }
                continue;
            }
            record.keptBytes += next.cost;
            totalQueuedBytes += next.cost;
            if (record.keptBytes > MaxKeptBytes) {
                Condemn(id, "it sends too much at once");
                return false;
            }
            MakeRoomInside();
            if (record.isCondemned) return false;
        }
        return true;
    }

    /// The peer's last delivered message as the library now counts it, without going round.
    std::uint32_t Delivered(PeerId id) const {
        const PeerRecord& record = peers[id];
        const enet_uint16 now = Peer(id)->channelCount ? Peer(id)->channels[0].incomingReliableSequenceNumber : 0;
        return record.delivered + static_cast<enet_uint16>(now - record.deliveredSeen);
    }

    /// Releases what the library has delivered since.
    void ReleaseDelivered(PeerId id) {
        PeerRecord& record = peers[id];
        record.delivered = Delivered(id);
        record.deliveredSeen = static_cast<enet_uint16>(record.delivered);
        while (!record.kept.empty()) {
            const auto& [start, kept] = *record.kept.begin();
            if (start + kept.span - 1 > record.delivered) break;
            Uncharge(record, kept.cost);
            record.kept.erase(record.kept.begin());
        }
    }

    void ReleaseKept(PeerRecord& record) {
        for (const auto& [start, kept] : std::exchange(record.kept, {})) Uncharge(record, kept.cost);
    }

    void Uncharge(PeerRecord& record, std::size_t cost) {
        record.keptBytes -= cost;
        totalQueuedBytes -= cost;
    }

    /// While the library reads: condemns the peers that are the furthest behind until the total fits again.
    void MakeRoomInside() {
        while (totalQueuedBytes - condemnedBytes > limits.maxTotalQueuedBytes) {
            const PeerId furthest = Furthest();
            if (furthest < 0) return;
            Condemn(furthest, "it is furthest behind when the server is full");
        }
    }

    /// Of the peers not condemned yet, the one charged most; -1 when none is charged anything.
    PeerId Furthest() const {
        PeerId furthest = -1;
        std::size_t most = 0;
        for (PeerId id = 0; id < PeerCount(); ++id) {
            if (!peers[id].isCondemned && peers[id].Charged() > most) {
                most = peers[id].Charged();
                furthest = id;
            }
        }
        return furthest;
    }

    void Condemn(PeerId id, const char* reason) {
        PeerRecord& record = peers[id];
        if (record.isCondemned) return;
        record.isCondemned = true;
        condemnedBytes += record.Charged();
        condemned.emplace_back(id, reason);
    }

    /// Once the library is done reading.
    void DropCondemned() {
        for (const auto& [id, reason] : std::exchange(condemned, {})) {
            Log::Info("Dropping connection {}: {}.", id, reason);
            Drop(id);
            peers[id].isCondemned = false;
        }
        condemnedBytes = 0;
    }

    int PeerCount() const { return static_cast<int>(peers.size()); }

    /// A connection in that slot that was not there before.
    void Know(PeerId id, Stopwatch::time_point now) {
        PeerRecord& record = peers[id];
        if (record.isKnown && record.connectId == Peer(id)->connectID) return;
        ReleaseKept(record);
        record.isKnown = true;
        record.isTrusted = false;
        record.isAwaiting = false;
        record.connectId = Peer(id)->connectID;
        record.firstHeard = record.lastHeard = record.lastAcknowledged = now;
        record.delivered = record.deliveredSeen = 0;
        if (!isServer) return;
        strangers.emplace_back(id, record.connectId);
        strangersByNetwork[NetworkOf(Peer(id)->address.host)].emplace_back(id, record.connectId);
    }

    /// The slot is free, or about to be.
    void Forget(PeerId id) {
        PeerRecord& record = peers[id];
        ReleaseKept(record);
        record.isKnown = false;
        record.isTrusted = false;
        Recount(id);
    }

    /// Counts the slot's connection by its address and network as it now is.
    void Recount(PeerId id) {
        const ENetPeer& peer = *Peer(id);
        Counted& counted = peers[id].counted;
        const Counted now{!IsFree(peer), IsConnecting(peer), peer.address.host};
        if (now.isCounted == counted.isCounted && now.isHandshake == counted.isHandshake &&
            now.address == counted.address)
            return;
        Tally(counted, -1);
        Tally(now, 1);
        counted = now;
    }

    void Tally(const Counted& counted, int change) {
        if (!counted.isCounted) return;
        Count(connectionsByAddress, counted.address, change);
        Count(connectionsByNetwork, NetworkOf(counted.address), change);
        if (!counted.isHandshake) return;
        Count(handshakesByAddress, counted.address, change);
        Count(handshakesByNetwork, NetworkOf(counted.address), change);
    }

    /// Starts the clocks of new connections, and ends those that are silent or never finish their handshake.
    void Watch(const Handlers& handlers) {
        const Stopwatch::time_point now = Stopwatch::now();
        arrivals.clear();
        occupiedCount = strangerCount = 0;
        for (PeerId id = 0; id < PeerCount(); ++id) {
            ENetPeer& peer = *Peer(id);
            PeerRecord& record = peers[id];
            if (IsFree(peer)) {
                if (record.isKnown || record.counted.isCounted) Forget(id);
                continue;
            }
            Know(id, now);
            if (!record.kept.empty()) ReleaseDelivered(id);
            // A client has its own deadline for connecting.
            if (isServer && IsConnecting(peer) && now - record.firstHeard > HandshakeLimit) {
                enet_peer_reset(&peer);
                Forget(id);
                continue;
            }
            if (peer.state == ENET_PEER_STATE_CONNECTED && IsGivenUp(id, now)) {
                Drop(id);
                continue;
            }
            Recount(id);
            ++occupiedCount;
            strangerCount += record.isTrusted ? 0 : 1;
        }
        if (strangers.size() > 2 * peers.size()) ForgetStaleStrangers();
        ReportDropped(handlers);
    }

    /// Silent, or leaving what it was sent unacknowledged, for too long.
    bool IsGivenUp(PeerId id, Stopwatch::time_point now) {
        PeerRecord& record = peers[id];
        if (now - record.lastHeard > SilenceLimit) return true;
        const ENetPeer& peer = *Peer(id);
        const bool isAwaiting = !enet_list_empty(&peer.sentReliableCommands) || !record.held.empty();
        if (isAwaiting && !record.isAwaiting) record.awaitedSince = now;
        record.isAwaiting = isAwaiting;
        if (!isServer || !isAwaiting) return false;
        const Stopwatch::time_point lastProgress = std::max(record.awaitedSince, record.lastAcknowledged);
        if (now - lastProgress <= AcknowledgementSilenceLimit) return false;
        Log::Info("Dropping connection {}: it acknowledges nothing that it is sent.", id);
        return true;
    }

    /// The strangers that are no longer in their slot, or no longer strangers.
    void ForgetStaleStrangers() {
        const auto isStale = [this](const Stranger& stranger) { return !IsStranger(stranger); };
        std::erase_if(strangers, isStale);
        for (auto& [network, ownStrangers] : strangersByNetwork) std::erase_if(ownStrangers, isStale);
        std::erase_if(strangersByNetwork, [](const auto& network) { return network.second.empty(); });
    }

    /// ENet doubles the wait before each retransmission without end; this keeps it near the round trip while the peer
    /// is heard from.
    void BoundRetransmissions() {
        const Stopwatch::time_point now = Stopwatch::now();
        for (std::size_t i = 0; i < enet->peerCount; ++i) {
            ENetPeer& peer = enet->peers[i];
            if (peer.state == ENET_PEER_STATE_DISCONNECTED || enet_list_empty(&peer.sentReliableCommands)) continue;
            const PeerRecord& record = peers[i];
            if (record.isKnown && now - record.lastHeard > BoundedRetransmissionSilence) continue;
            const bool acknowledges = !record.isKnown || now - record.lastAcknowledged <= BoundedRetransmissionSilence;
            const enet_uint32 longest =
                peer.state != ENET_PEER_STATE_CONNECTED ? LongestHandshakeRetransmissionMilliseconds
                : !acknowledges
                    ? LongestRetransmissionMilliseconds
                    : std::clamp(RetransmissionRoundTrips * (peer.roundTripTime + 4 * peer.roundTripTimeVariance),
                                 ShortestRetransmissionMilliseconds, LongestRetransmissionMilliseconds);
            for (ENetListIterator command = enet_list_begin(&peer.sentReliableCommands);
                 command != enet_list_end(&peer.sentReliableCommands); command = enet_list_next(command)) {
                auto& outgoing = *reinterpret_cast<ENetOutgoingCommand*>(command);
                outgoing.roundTripTimeout = std::min(outgoing.roundTripTimeout, longest);
            }
        }
    }

    void Handle(const ENetEvent& event, const Handlers& handlers) {
        const PeerId peer = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // The slot's earlier connection was given up while this one was read; it ends first.
            if (const auto earlier = std::find(dropped.begin(), dropped.end(), peer); earlier != dropped.end()) {
                dropped.erase(earlier);
                handlers.onDisconnected(peer);
            }
            Know(peer, Stopwatch::now());
            enet_peer_timeout(event.peer, AcknowledgementLimitMilliseconds, AcknowledgementLimitMilliseconds,
                              AcknowledgementLimitMilliseconds);
            // ENet narrows the window of packets in flight when the round trip varies; under jitter that starves a
            // link that has bandwidth to spare, and the game sends little.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
            handlers.onConnected(peer);
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            handlers.onMessage(peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
            enet_packet_destroy(event.packet);
        } else {
            Forget(peer);
            ReleaseHeld(peer);
            handlers.onDisconnected(peer);
        }
    }

    void ReportDropped(const Handlers& handlers) {
        while (!dropped.empty()) {
            for (const PeerId peer : std::exchange(dropped, {})) handlers.onDisconnected(peer);
        }
    }

    // Sending ---------------------------------------------------------------------------------------------------------

    void Send(std::span<const PeerId> to, std::string_view bytes) {
        const std::size_t size = bytes.size() + CopyOverhead;
        // Held until the end, since dropping a peer here may free the copies made so far.
        auto* shared = new SharedBytes{std::string(bytes), 1};
        totalQueuedBytes += bytes.size();
        for (const PeerId peer : to) {
            if (Peer(peer)->state != ENET_PEER_STATE_CONNECTED) continue;
            if (peers[peer].queuedBytes + size > limits.maxQueuedBytes) {
                Drop(peer);
                continue;
            }
            MakeRoom(size);
            if (Peer(peer)->state != ENET_PEER_STATE_CONNECTED) continue;
            ENetPacket* packet = enet_packet_create(shared->bytes.data(), shared->bytes.size(),
                                                    ENET_PACKET_FLAG_RELIABLE | ENET_PACKET_FLAG_NO_ALLOCATE);
            if (!packet) {
                Drop(peer);
                continue;
            }
            ++shared->copies;
            peers[peer].queuedBytes += size;
            totalQueuedBytes += CopyOverhead;
            packet->userData = new Copy{this, peer, shared};
            packet->freeCallback = OnPacketFreed;
            peers[peer].held.push_back(packet);
            HandOver(peer);
        }
        if (--shared->copies == 0) Release(shared);
    }

    /// Gives ENet what it has room for of the peer's held messages, or all of them; a message larger than the room
    /// goes alone.
    void HandOver(PeerId peer, std::size_t room = HandedBytes) {
        PeerRecord& record = peers[peer];
        while (!record.held.empty() && record.handedBytes < room) {
            ENetPacket* packet = record.held.front();
            record.held.pop_front();
            static_cast<Copy*>(packet->userData)->isHanded = true;
            record.handedBytes += packet->dataLength;
            // Going on after a failure would leave a hole in the peer's messages.
            if (enet_peer_send(Peer(peer), 0, packet) != 0) {
                enet_packet_destroy(packet);
                Drop(peer);
                return;
            }
        }
    }

    void HandOverAll() {
        for (PeerId peer = 0; peer < PeerCount(); ++peer) {
            if (!peers[peer].held.empty() && Peer(peer)->state == ENET_PEER_STATE_CONNECTED) HandOver(peer);
        }
    }

    void ReleaseHeld(PeerId peer) {
        for (ENetPacket* packet : std::exchange(peers[peer].held, {})) enet_packet_destroy(packet);
    }

    /// Drops the peers that are the furthest behind until a copy of that size fits in the total.
    void MakeRoom(std::size_t size) {
        while (totalQueuedBytes + size > limits.maxTotalQueuedBytes) {
            const PeerId furthest = Furthest();
            if (furthest < 0) return;
            // What it is sent and what is kept of it go at once, which lowers the total.
            Drop(furthest);
        }
    }

    static void OnPacketFreed(ENetPacket* packet) {
        const auto* copy = static_cast<Copy*>(packet->userData);
        Host& host = *copy->host;
        PeerRecord& record = host.peers[copy->peer];
        record.queuedBytes -= packet->dataLength + CopyOverhead;
        if (copy->isHanded) record.handedBytes -= packet->dataLength;
        host.totalQueuedBytes -= CopyOverhead;
        if (--copy->shared->copies == 0) host.Release(copy->shared);
        delete copy;
    }

    void Release(SharedBytes* shared) {
        totalQueuedBytes -= shared->bytes.size();
        delete shared;
    }

    void Drop(PeerId peer) {
        if (IsFree(*Peer(peer))) return;
        enet_peer_disconnect_now(Peer(peer), 0);
        ReleaseHeld(peer);
        Forget(peer);
        dropped.push_back(peer);
    }

    const TransportLimits limits;
    const bool isServer;
    /// By peer.
    std::vector<PeerRecord> peers;
    std::size_t totalQueuedBytes = 0;
    std::vector<PeerId> dropped;
    /// At a server.
    const Cookies cookies;
    Allowances cookieAllowances;
    Allowances networkCookieAllowances;
    Allowances requestAllowances;
    Allowances networkRequestAllowances;
    Allowances attempts;
    Allowances networkAttempts;
    Counts connectionsByAddress;
    Counts connectionsByNetwork;
    Counts handshakesByAddress;
    Counts handshakesByNetwork;
    /// As of the last look at the slots, and the addresses of the requests let through since.
    int occupiedCount = 0;
    int strangerCount = 0;
    /// Of strangers for newcomers of other networks; all are one sender.
    Allowances evictions;
    std::vector<std::uint32_t> arrivals;
    /// Slots and connections in the order in which they came; some have since gone or been trusted.
    std::deque<Stranger> strangers;
    std::unordered_map<std::uint32_t, std::deque<Stranger>> strangersByNetwork;
    /// Peers to be dropped once the library is done reading, with the reason, and what they are charged.
    std::vector<std::pair<PeerId, const char*>> condemned;
    std::size_t condemnedBytes = 0;
    /// At a client.
    ENetAddress server{};
    std::optional<enet_uint32> cookie;
    bool isConnectRequested = false;
    Stopwatch::time_point nextRequest;
    /// Last, since destroying it frees the packets, whose callbacks use the fields above.
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> enet;
};

Transport::Transport(std::unique_ptr<Host> opened) : host(std::move(opened)) {}

std::unique_ptr<Transport> Transport::Listen(const Address& address, const TransportLimits& limits) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_ptr<Host> host = resolved ? Host::Open(&*resolved, limits) : nullptr;
    return std::unique_ptr<Transport>(host ? new Transport(std::move(host)) : nullptr);
}

std::unique_ptr<Transport> Transport::Connect(const Address& address) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    std::unique_ptr<Host> host = resolved ? Host::Open(nullptr, {}) : nullptr;
    if (!host) return nullptr;
    host->server = *resolved;
    host->Challenge();
    return std::unique_ptr<Transport>(new Transport(std::move(host)));
}

Transport::~Transport() {
    for (std::size_t peer = 0; peer < host->enet->peerCount; ++peer)
        enet_peer_disconnect_now(&host->enet->peers[peer], 0);
}

void Transport::Poll(const Handlers& handlers, int waitMilliseconds) {
    // Before the socket is read, since that may give a dropped peer's number to a new one.
    host->ReportDropped(handlers);
    host->BoundRetransmissions();
    host->HandOverAll();
    ENetEvent event;
    int found = enet_host_service(host->enet.get(), &event, waitMilliseconds);
    for (; found > 0; found = enet_host_check_events(host->enet.get(), &event)) host->Handle(event, handlers);
    host->DropCondemned();
    host->Challenge();
    host->Watch(handlers);
}

void Transport::Send(PeerId peer, std::string_view bytes) { host->Send(std::span(&peer, 1), bytes); }

void Transport::Send(std::span<const PeerId> peers, std::string_view bytes) { host->Send(peers, bytes); }

void Transport::Flush() {
    host->HandOverAll();
    enet_host_flush(host->enet.get());
}

void Transport::Close(PeerId peer) {
    // ENet disconnects once what it has is sent.
    if (host->Peer(peer)->state == ENET_PEER_STATE_CONNECTED) host->HandOver(peer, SIZE_MAX);
    enet_peer_disconnect_later(host->Peer(peer), 0);
}

void Transport::Drop(PeerId peer) { host->Drop(peer); }

void Transport::Trust(PeerId peer) { host->peers[peer].isTrusted = true; }

int Transport::Port() const { return host->enet->address.port; }

int Transport::RoundTripMilliseconds(PeerId peer) const { return static_cast<int>(host->Peer(peer)->roundTripTime); }

Transport::Stopwatch::time_point Transport::FirstHeard(PeerId peer) const { return host->peers[peer].firstHeard; }

Transport::Stopwatch::time_point Transport::LastHeard(PeerId peer) const { return host->peers[peer].lastHeard; }

std::string Transport::AddressOf(PeerId peer) const {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (enet_address_get_host_ip(&host->Peer(peer)->address, text.data(), text.size()) != 0) return {};
    return text.data();
}

}  // namespace wire
