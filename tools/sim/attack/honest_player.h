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
};

class HonestPlayers {
public:
    using Clock = std::chrono::steady_clock;

    explicit HonestPlayers(int port) : port(port) {}

    /// Plays rounds until `end`.
    HonestReport PlayUntil(Clock::time_point end);

private:
    const int port;
    int round = 0;
};

/// The application that honest players and attackers name.
inline constexpr const char* AttackApplication = "game";
