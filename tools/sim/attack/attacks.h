/// What a hostile client does to the server. Each attack runs in a process of its own until its time is up, and says
/// how hard it pushed.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct AttackTarget {
    using Clock = std::chrono::steady_clock;

    int port = 0;
    /// The server's token key, so that the attacker can be as many players as it likes.
    std::string tokenKey;
    /// Moved to its final value by `ready`.
    Clock::time_point until;
    /// Called once the attack is in full swing, which also starts its time.
    std::function<void()> ready;
};

struct AttackOutcome {
    /// What the attack sent each second: packets, connections, requests or bytes, as its name says.
    double rate = 0;
    /// More of what it saw, as numbers.
    std::map<std::string, double> seen;
    /// And as text.
    std::map<std::string, std::string> notes;
};

struct Attack {
    const char* name;
    const char* summary;
    AttackOutcome (*run)(const AttackTarget& target);
};

/// Every attack, in the order in which they run.
const std::vector<Attack>& Attacks();
