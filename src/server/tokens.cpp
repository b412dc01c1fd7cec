/*
 * Issues and checks tokens that carry their own claim, so a check needs the key and the clock,
 * plus the spent records for room tokens. Issue signs the claim with a purpose that is not written
 * into the token, and Verify must be given the same one: a session token fails as a room token,
 * and a room token fails for another application. The spent records are shared between threads
 * under the mutex.
 */
#include "server/tokens.h"

#include "platform/base/strings.h"
#include "platform/wire/secrets.h"

namespace server {
namespace {

constexpr auto SessionLife = std::chrono::hours(24);
constexpr int NonceBytes = 8;

std::int64_t Now() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

std::string Expiry(std::chrono::seconds life) { return std::to_string(Now() + life.count()); }

}  // namespace

std::string Tokens::IssueSession(const std::string& playerId) const {
    return Issue(playerId + "." + Expiry(SessionLife), "session");
}

std::optional<std::string> Tokens::PlayerOfSession(const std::string& token) const { return Verify(token, "session"); }

std::string Tokens::IssueRoomToken(const std::string& playerId, const std::string& application,
                                   std::chrono::seconds life) const {
    // The player id must hold no dot, since Verify splits at dots and reads the second piece as
    // the expiry.
    return Issue(playerId + "." + Expiry(life) + "." + wire::RandomHex(NonceBytes), "rooms " + application);
}

bool Tokens::IsRoomToken(const std::string& token, const std::string& playerId, const std::string& application) const {
    // An empty result from Verify equals no player id, not even an empty one.
    return Verify(token, "rooms " + application) == playerId && !IsSpent(token);
}

void Tokens::Spend(const std::string& token) const {
    const std::vector<std::string> pieces = Split(token, '.');
    if (pieces.size() < 3) return;
    const std::lock_guard lock(mutex);
    const std::int64_t now = Now();
    // Those that have expired are refused anyway.
    for (auto oldest = spentByExpiry.begin(); oldest != spentByExpiry.end() && oldest->first < now;) {
        spent.erase(oldest->second);
        oldest = spentByExpiry.erase(oldest);
    }
    // A token spent twice is recorded once, which keeps both containers in step for the sweep
    // above.
    if (spent.insert(token).second) spentByExpiry.emplace(ParseInt64(pieces[1]).value_or(now), token);
}

bool Tokens::IsSpent(const std::string& token) const {
    const std::lock_guard lock(mutex);
    return spent.contains(token);
}

std::string Tokens::Issue(const std::string& claim, const std::string& purpose) const {
    return claim + "." + wire::KeyedDigest(key, claim + "." + purpose);
}

/// A token is the player, its expiry, for a room token a nonce, and the signature of all that.
std::optional<std::string> Tokens::Verify(const std::string& token, const std::string& purpose) const {
    const std::vector<std::string> pieces = Split(token, '.');
    // An unreadable expiry counts as 0 and is refused. A token that expires in the current second
    // still passes, which is why Spend sweeps only those strictly before now.
    if (pieces.size() < 3 || pieces.size() > 4 || ParseInt64(pieces[1]).value_or(0) < Now()) return std::nullopt;
    // Cuts off the signature and its dot: from "ann.900.abcd", 12 - 4 - 1 leaves the 7 characters
    // "ann.900".
    const std::string claim = token.substr(0, token.size() - pieces.back().size() - 1);
    const std::string signature = wire::KeyedDigest(key, claim + "." + purpose);
    if (!wire::AreSameSecret(pieces.back(), signature)) return std::nullopt;
    return pieces[0];
}

}  // namespace server
