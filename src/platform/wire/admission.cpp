/*
 * Keeps a count for each sender in a hashed table of fixed size, and derives cookies from a random
 * key. Both calls on an allowance go through one lookup, which refills the sender's entry or makes
 * a new one before it is judged. Cookies are not stored: the same object computes the same one
 * again from the same host, port and period.
 */
#include "platform/wire/admission.h"

#include <algorithm>
#include <bit>
#include <random>

namespace wire {
namespace {

std::uint64_t RandomWord() {
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

/// Spreads the bits of a key over a word, so that senders next to each other land in rows far apart.
std::uint64_t Mix(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    return value ^ (value >> 33);
}

/// SipHash-2-4 of two words.
std::uint64_t KeyedHash(const std::array<std::uint64_t, 2>& key, std::uint64_t first, std::uint64_t second) {
    std::uint64_t v0 = key[0] ^ 0x736f6d6570736575ULL;
    std::uint64_t v1 = key[1] ^ 0x646f72616e646f6dULL;
    std::uint64_t v2 = key[0] ^ 0x6c7967656e657261ULL;
    std::uint64_t v3 = key[1] ^ 0x7465646279746573ULL;
    const auto round = [&] {
        v0 += v1;
        v1 = std::rotl(v1, 13);
        v1 ^= v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = std::rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = std::rotl(v1, 17);
        v1 ^= v2;
        v2 = std::rotl(v2, 32);
    };
    // The input's length in bytes, 16, goes in the top byte of a last word.
    constexpr std::uint64_t LengthWord = std::uint64_t{16} << 56;
    for (const std::uint64_t word : {first, second, LengthWord}) {
        v3 ^= word;
        round();
        round();
        v0 ^= word;
    }
    v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace

// `rowCount` must not be 0, because a sender's row is a remainder of it.
Allowances::Allowances(double burst, double perSecond, std::size_t rowCount)
    : burst(burst), perSecond(perSecond), seed(RandomWord()), rows(rowCount) {}

Allowances::Entry& Allowances::Find(std::uint32_t sender, Stopwatch::time_point now) {
    // The seed stays fixed for the table's life, so a sender always returns to its row, while
    // another table groups senders differently.
    auto& row = rows[Mix(sender ^ seed) % rows.size()];
    for (Entry& entry : row) {
        if (entry.isUsed && entry.sender == sender) {
            const std::chrono::duration<double> passed = now - entry.counted;
            // Refilled only when looked up: with a burst of 10 and 2 per second, 0.5 left 3
            // seconds ago is now 6.5, and after a minute 10.
            entry.allowance = static_cast<float>(std::min(burst, entry.allowance + passed.count() * perSecond));
            entry.counted = now;
            return entry;
        }
    }
    const auto lastCounted = [](const Entry& entry) {
        // Unused entries count as the oldest, so they are filled before a sender is displaced.
        return entry.isUsed ? entry.counted : Stopwatch::time_point::min();
    };
    Entry& oldest = *std::min_element(row.begin(), row.end(),
                                      [&](const Entry& a, const Entry& b) { return lastCounted(a) < lastCounted(b); });
    oldest = {sender, true, static_cast<float>(burst), now};
    return oldest;
}

// This writes too: it refills the entry, or gives a new sender a place that another may have held.
bool Allowances::Has(std::uint32_t sender, Stopwatch::time_point now) { return Find(sender, now).allowance >= 1; }

bool Allowances::Take(std::uint32_t sender, Stopwatch::time_point now) {
    Entry& entry = Find(sender, now);
    if (entry.allowance < 1) return false;
    entry.allowance -= 1;
    return true;
}

Cookies::Cookies() : key{RandomWord(), RandomWord()} {}

std::uint32_t Cookies::For(std::uint32_t host, std::uint16_t port, std::int64_t period) const {
    // The port fills the low 16 bits and the host the 32 above, so different pairs never give the
    // same word.
    const std::uint64_t digest =
        KeyedHash(key, static_cast<std::uint64_t>(host) << 16 | port, static_cast<std::uint64_t>(period));
    // Keeps the digest's low 32 bits, with 0 turned into 1.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(digest));
}

}  // namespace wire
