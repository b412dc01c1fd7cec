/// What a listening transport uses to refuse a stranger cheaply: allowances by sender, and cookies.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace wire {

/// The allowances of many senders, each `burst` at first and filling up at `perSecond`, in a table of fixed size. A
/// sender that is not in the table starts with a whole allowance, in the place of the one that has been counted
/// least recently among those that share its row, so that neither the work nor the memory grows with the senders.
class Allowances {
public:
    using Stopwatch = std::chrono::steady_clock;

    Allowances(double burst, double perSecond, std::size_t rows);

    /// Takes one from the sender's allowance; false when there is none left.
    bool Take(std::uint32_t sender, Stopwatch::time_point now);
    /// Whether `Take` would succeed, without taking.
    bool Has(std::uint32_t sender, Stopwatch::time_point now);

private:
    static constexpr std::size_t Ways = 4;
    struct Entry {
        std::uint32_t sender = 0;
        bool isUsed = false;
        float allowance = 0;
        Stopwatch::time_point counted;
    };
    Entry& Find(std::uint32_t sender, Stopwatch::time_point now);

    const double burst;
    const double perSecond;
    const std::uint64_t seed;
    std::vector<std::array<Entry, Ways>> rows;
};

/// A short keyed digest of a sender's address and port and of a period of time, which only the holder of the key can
/// make: it proves that the sender received what was sent to that address in that period.
class Cookies {
public:
    Cookies();

    /// Never 0, which stands for "no cookie".
    std::uint32_t For(std::uint32_t host, std::uint16_t port, std::int64_t period) const;

private:
    std::array<std::uint64_t, 2> key{};
};

/// The network of an IPv4 address in network order: its first 24 bits.
inline std::uint32_t NetworkOf(std::uint32_t hostInNetworkOrder) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&hostInNetworkOrder);
    return static_cast<std::uint32_t>(bytes[0]) << 16 | static_cast<std::uint32_t>(bytes[1]) << 8 | bytes[2];
}

}  // namespace wire
