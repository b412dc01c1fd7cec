#include "platform/wire/datagram_check.h"

#include <enet/enet.h>

#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/wire/messages.h"

namespace wire {
namespace {

/// The library's channel for its own commands, and ours for messages.
constexpr std::uint8_t OwnChannel = 0xFF;
constexpr std::uint8_t MessageChannel = 0;
/// An acknowledgement counts when it names one of this many of our last reliable commands.
constexpr std::uint16_t AcknowledgedWindow = 4096;
/// What the library and we keep for a message besides its bytes.
constexpr std::size_t KeepingOverhead = 224;
constexpr std::uint32_t MostFragmentPayload =
    ENET_PROTOCOL_MAXIMUM_MTU - sizeof(ENetProtocolHeader) - sizeof(ENetProtocolSendFragment);

std::uint16_t Read16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]); }

std::uint32_t Read32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
           static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

/// The size of each command that our peers send, without its data; 0 for the others.
std::size_t CommandSize(int command) {
    switch (command) {
        case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: return sizeof(ENetProtocolAcknowledge);
        case ENET_PROTOCOL_COMMAND_DISCONNECT: return sizeof(ENetProtocolDisconnect);
        case ENET_PROTOCOL_COMMAND_PING: return sizeof(ENetProtocolPing);
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return sizeof(ENetProtocolSendReliable);
        case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT: return sizeof(ENetProtocolSendFragment);
        case ENET_PROTOCOL_COMMAND_BANDWIDTH_LIMIT: return sizeof(ENetProtocolBandwidthLimit);
        case ENET_PROTOCOL_COMMAND_THROTTLE_CONFIGURE: return sizeof(ENetProtocolThrottleConfigure);
        default: return 0;
    }
}

/// How far `sequence` is ahead of `base`, with the numbers going round.
std::uint32_t Ahead(std::uint16_t sequence, std::uint16_t base) { return static_cast<std::uint16_t>(sequence - base); }

bool IsRecentlySent(std::uint16_t acknowledged, std::uint16_t sent) {
    return Ahead(sent, acknowledged) < AcknowledgedWindow;
}

/// Where a reliable command would be kept: how far ahead, 0 when it comes too late or too early to be kept at all. The
/// library keeps those up to a few windows of sequence numbers ahead; more than `MostAhead` of them is refused.
std::optional<std::uint32_t> Place(std::uint16_t sequence, const PeerSequences& peer) {
    constexpr std::uint32_t KeptByTheLibrary = (ENET_PEER_FREE_RELIABLE_WINDOWS - 1) * ENET_PEER_RELIABLE_WINDOW_SIZE;
    const std::uint32_t ahead = Ahead(sequence, peer.delivered);
    if (ahead > MostAhead && ahead <= KeptByTheLibrary) return std::nullopt;
    return ahead <= MostAhead ? ahead : 0;
}

/// A fragment fits its message when the message is no longer than the largest and every fragment but the last is as
/// long as the first, no shorter than the smallest MTU allows, and lies where its number says.
bool FragmentFits(std::uint32_t count, std::uint32_t number, std::uint32_t length, std::uint32_t offset,
                  std::uint32_t size) {
    if (length == 0 || length > MaxMessageBytes || size == 0 || number >= count || offset > length ||
        size > length - offset)
        return false;
    const bool isLast = number + 1 == count;
    if (!isLast && (size < LeastFragmentPayload || size > MostFragmentPayload || offset != number * size)) return false;
    if (isLast && offset + size != length) return false;
    // The payload of every fragment but the last, found from this one.
    const std::uint32_t payload = isLast ? (number == 0 ? size : offset / number) : size;
    if (number > 0 && isLast && (offset % number != 0 || size > payload)) return false;
    if (count > 1 && (payload < LeastFragmentPayload || payload > MostFragmentPayload)) return false;
    return count == (length + payload - 1) / payload;
}

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const PeerSequences& peer) : bytes(bytes), peer(peer) {}

    DatagramVerdict Read() {
        const std::uint16_t peerBits = Read16(bytes.data());
        if (peerBits & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return verdict;
        std::size_t at = (peerBits & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : 2;
        if (at > bytes.size()) return verdict;
        std::size_t commands = 0;
        while (at < bytes.size()) {
            if (++commands > ENET_PROTOCOL_MAXIMUM_PACKET_COMMANDS || !ReadCommand(at)) return verdict;
        }
        verdict.isHeard = commands > 0;
        verdict.kind = commands > 0 ? DatagramVerdict::Kind::Pass : DatagramVerdict::Kind::Ignore;
        return verdict;
    }

private:
    /// Moves `at` past the command, or is false.
    bool ReadCommand(std::size_t& at) {
        if (bytes.size() - at < sizeof(ENetProtocolCommandHeader)) return false;
        const std::uint8_t* command = bytes.data() + at;
        const int kind = command[0] & ENET_PROTOCOL_COMMAND_MASK;
        const std::uint8_t channel = command[1];
        const std::uint16_t sequence = Read16(command + 2);
        const std::size_t size = CommandSize(kind);
        if (size == 0 || bytes.size() - at < size) return false;
        // Everything but acknowledgements is sent reliably, and only messages on their channel.
        const bool isMessage =
            kind == ENET_PROTOCOL_COMMAND_SEND_RELIABLE || kind == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT;
        const bool isReliable = (command[0] & ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE) != 0;
        // A peer that hangs up at once says so unsequenced.
        const bool isUnsequenced = (command[0] & ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED) != 0;
        if (kind == ENET_PROTOCOL_COMMAND_DISCONNECT && isUnsequenced && !isReliable) {
        } else if (isUnsequenced || isReliable == (kind == ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)) {
            return false;
        }
        if (kind != ENET_PROTOCOL_COMMAND_ACKNOWLEDGE && channel != (isMessage ? MessageChannel : OwnChannel))
            return false;
        at += size;
        switch (kind) {
            case ENET_PROTOCOL_COMMAND_ACKNOWLEDGE: return ReadAcknowledgement(channel, command);
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return ReadMessage(sequence, command, at);
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT: return ReadFragment(sequence, command, at);
            default: return true;
        }
    }

    bool ReadAcknowledgement(std::uint8_t channel, const std::uint8_t* command) {
        if (channel != MessageChannel && channel != OwnChannel) return false;
        const std::uint16_t acknowledged =
            Read16(command + offsetof(ENetProtocolAcknowledge, receivedReliableSequenceNumber));
        verdict.acknowledges |= IsRecentlySent(acknowledged, channel == OwnChannel ? peer.sentOwn : peer.sent);
        return true;
    }

    bool ReadMessage(std::uint16_t sequence, const std::uint8_t* command, std::size_t& at) {
        const std::uint16_t size = Read16(command + offsetof(ENetProtocolSendReliable, dataLength));
        if (size == 0 || bytes.size() - at < size) return false;
        at += size;
        const std::optional<std::uint32_t> ahead = Place(sequence, peer);
        if (ahead && *ahead > 0) Keep({.ahead = *ahead, .length = size, .cost = KeepingOverhead + size});
        return ahead.has_value();
    }

    bool ReadFragment(std::uint16_t sequence, const std::uint8_t* command, std::size_t& at) {
        const std::uint16_t start = Read16(command + offsetof(ENetProtocolSendFragment, startSequenceNumber));
        const std::uint16_t size = Read16(command + offsetof(ENetProtocolSendFragment, dataLength));
        const std::uint32_t count = Read32(command + offsetof(ENetProtocolSendFragment, fragmentCount));
        const std::uint32_t number = Read32(command + offsetof(ENetProtocolSendFragment, fragmentNumber));
        const std::uint32_t length = Read32(command + offsetof(ENetProtocolSendFragment, totalLength));
        const std::uint32_t offset = Read32(command + offsetof(ENetProtocolSendFragment, fragmentOffset));
        if (bytes.size() - at < size || !FragmentFits(count, number, length, offset, size) ||
            static_cast<std::uint16_t>(start + number) != sequence)
            return false;
        at += size;
        const std::optional<std::uint32_t> ahead = Place(start, peer);
        if (!ahead) return false;
        if (*ahead > 0) {
            // Besides the message, the library keeps a bit for each fragment.
            const std::size_t marks = (std::size_t{count} + 31) / 32 * 4;
            Keep({.ahead = *ahead,
                  .span = count,
                  .length = length,
                  .isFragment = true,
                  .cost = KeepingOverhead + length + marks});
        }
        return true;
    }

    void Keep(const Keeping& keeping) { verdict.keeping[verdict.keepingCount++] = keeping; }

    const std::span<const std::uint8_t> bytes;
    const PeerSequences& peer;
    DatagramVerdict verdict;
};

}  // namespace

DatagramVerdict CheckDatagram(std::span<const std::uint8_t> bytes, const PeerSequences& peer) {
    if (bytes.size() < 2) return {};
    return Reader(bytes, peer).Read();
}

}  // namespace wire
