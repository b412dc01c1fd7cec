/// Reads a connected peer's datagram as the transport's library would, before it does, and tells whether it holds only
/// what our own peers send: the commands that we use, on the channels that we use, each whole, and fragments that fit
/// the messages that they belong to. It also says what the library will keep for it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace wire {

/// What the check needs to know of the connection that a datagram names.
struct PeerSequences {
    /// The last of the peer's reliable messages that has been delivered.
    std::uint16_t delivered = 0;
    /// The last reliable sequence number that we used towards the peer, on the messages' channel and on the library's
    /// own.
    std::uint16_t sent = 0;
    std::uint16_t sentOwn = 0;
};

/// Something that the library keeps until what comes before it has arrived: a reliable message ahead of its turn, or a
/// fragmented message, which spans as many sequence numbers as it has fragments.
struct Keeping {
    /// How far ahead of the last delivered message it begins, 1 for the next.
    std::uint32_t ahead = 0;
    std::uint32_t span = 1;
    /// Of the whole message.
    std::uint32_t length = 0;
    bool isFragment = false;
    /// What keeping it costs, in bytes.
    std::size_t cost = 0;
};

struct DatagramVerdict {
    enum class Kind {
        /// For the library to handle.
        Pass,
        /// Not worth handling, but nothing that our own peers would never send: such as a datagram of nothing.
        Ignore,
        /// What our own peers never send. Its sender is dropped.
        Refuse,
    };
    Kind kind = Kind::Refuse;
    /// It holds a command, which shows that the peer is there.
    bool isHeard = false;
    /// It acknowledges one of the last reliable commands that we sent.
    bool acknowledges = false;
    std::array<Keeping, 32> keeping{};
    std::size_t keepingCount = 0;
};

/// Reliable messages further ahead than this are not kept: our peers never have so many on their way.
inline constexpr std::uint32_t MostAhead = 8192;
/// The least that a fragment of a long message holds, from the smallest MTU that the library agrees to.
inline constexpr std::uint32_t LeastFragmentPayload = 548;

/// `bytes` is the whole datagram, header included; the header has been found to name a connected peer.
DatagramVerdict CheckDatagram(std::span<const std::uint8_t> bytes, const PeerSequences& peer);

}  // namespace wire
