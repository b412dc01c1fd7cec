#include "server/tokens.h"

#include "platform/base/strings.h"
#include "platform/wire/secrets.h"

namespace server {
namespace {

constexpr auto SessionLife = std::chrono::hours(24);

std::int64_t Now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

}  // namespace

std::string Tokens::IssueSession(const std::string& playerId) const { return Issue(playerId, "session", SessionLife); }

std::optional<std::string> Tokens::PlayerOfSession(const std::string& token) const { return Verify(token, "session"); }

std::string Tokens::IssueRoomToken(const std::string& playerId, const std::string& application,
                                   std::chrono::seconds life) const {
    return Issue(playerId, "rooms " + application, life);
}

bool Tokens::IsRoomToken(const std::string& token, const std::string& playerId, const std::string& application) const {
    return Verify(token, "rooms " + application) == playerId;
}

std::string Tokens::Issue(const std::string& playerId, const std::string& purpose, std::chrono::seconds life) const {
    const std::string claim = playerId + "." + std::to_string(Now() + life.count());
    return claim + "." + wire::KeyedDigest(key, claim + "." + purpose);
}

std::optional<std::string> Tokens::Verify(const std::string& token, const std::string& purpose) const {
    const std::vector<std::string> pieces = Split(token, '.');
    if (pieces.size() != 3 || ParseInt64(pieces[1]).value_or(0) < Now()) return std::nullopt;
    const std::string signature = wire::KeyedDigest(key, pieces[0] + "." + pieces[1] + "." + purpose);
    if (!wire::AreSameSecret(pieces[2], signature)) return std::nullopt;
    return pieces[0];
}

}  // namespace server
