/// Signed, expiring proofs that a player has logged in. Nothing is stored but the room tokens that are spent, so
/// servers that share the key accept each other's tokens.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace server {

class Tokens {
public:
    explicit Tokens(std::string key) : key(std::move(key)) {}

    std::string IssueSession(const std::string& playerId) const;
    /// The player of a session that is still good.
    std::optional<std::string> PlayerOfSession(const std::string& token) const;

    /// Each is different, even for one player within a second.
    std::string IssueRoomToken(const std::string& playerId, const std::string& application,
                               std::chrono::seconds life = std::chrono::minutes(2)) const;
    /// True for a room token that is still good and not spent.
    bool IsRoomToken(const std::string& token, const std::string& playerId, const std::string& application) const;
    /// The client that brought the token has left, so nobody may come back with it. Remembered until it expires.
    void Spend(const std::string& token) const;

private:
    std::string Issue(const std::string& claim, const std::string& purpose) const;
    std::optional<std::string> Verify(const std::string& token, const std::string& purpose) const;
    bool IsSpent(const std::string& token) const;

    const std::string key;
    // What is spent is not part of what the key proves, so it may change behind a const store.
    mutable std::mutex mutex;
    /// By the time at which they expire anyway, in seconds.
    mutable std::multimap<std::int64_t, std::string> spentByExpiry;
    mutable std::set<std::string> spent;
};

}  // namespace server
