/// Two honest players who, again and again, log in, get a room token, connect, meet in a room and play: one sends an
/// input 60 times a second and the other answers each. They measure what the game's players would feel.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

struct HonestReport {
    /// The slowest from the first login request to the room service's welcome.
    double connectSeconds = 0;
    /// Of an input's round trip through the server; one that never came back counts as the whole wait. Nothing when
    /// no round got as far as playing.
    std::optional<double> p95Milliseconds;
    int rounds = 0;
    int failures = 0;
    /// Password logins that were answered, of those asked, when they were asked for.
    int passwordLoginsAnswered = 0;
    int passwordLoginsAsked = 0;
};

class HonestPlayers {
public:
    using Clock = std::chrono::steady_clock;

    /// With `logsInWithPassword`, a third player logs in with a password once a round.
    explicit HonestPlayers(int port, bool logsInWithPassword = false)
        : port(port), logsInWithPassword(logsInWithPassword) {}

    /// Makes the account of the player who logs in with a password, before anyone attacks.
    bool Register() const;
    /// Plays rounds until `end`.
    HonestReport PlayUntil(Clock::time_point end);

private:
    void LogInWithPassword(HonestReport& report);

    const int port;
    const bool logsInWithPassword;
    int round = 0;
};

/// The application that honest players and attackers name.
inline constexpr const char* AttackApplication = "game";
