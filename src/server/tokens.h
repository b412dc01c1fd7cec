/// Signed, expiring proofs that a player has logged in. Nothing is stored, so servers that share the key accept each
/// other's tokens.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace server {

class Tokens {
public:
    explicit Tokens(std::string key) : key(std::move(key)) {}

    std::string IssueSession(const std::string& playerId) const;
    /// The player of a session that is still good.
    std::optional<std::string> PlayerOfSession(const std::string& token) const;

    std::string IssueRoomToken(const std::string& playerId, const std::string& application,
                               std::chrono::seconds life = std::chrono::minutes(2)) const;
    bool IsRoomToken(const std::string& token, const std::string& playerId, const std::string& application) const;

private:
    std::string Issue(const std::string& playerId, const std::string& purpose, std::chrono::seconds life) const;
    std::optional<std::string> Verify(const std::string& token, const std::string& purpose) const;

    const std::string key;
};

}  // namespace server
