/// What a hostile client does to the server. Each attack runs in a process of its own until its time is up, and says
/// how hard it pushed.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// The loopback addresses that an attack comes from, none of them the honest players': `addresses` of them, dealt out
/// in turn over `prefixes` networks of 256 (127.1.0.x, 127.1.1.x and on), so that the first `prefixes` addresses are
/// all in networks of their own.
struct AddressSpread {
    int addresses = 64;
    int prefixes = 4;
    /// The network to start from, counting 127.1.0.x as the first.
    int firstPrefix = 0;

    /// The `index`th address, counting round again after the last.
    std::string Address(int index) const;
};

struct AttackTarget {
    using Clock = std::chrono::steady_clock;

    int port = 0;
    /// The server's token key, so that the attacker can be as many players as it likes.
    std::string tokenKey;
    /// Moved to its final value by `ready`.
    Clock::time_point until;
    /// Called once the attack is in full swing, which also starts its time.
    std::function<void()> ready;
    AddressSpread spread;
};

struct AttackOutcome {
    /// What the attack sent each second: packets, connections, requests or bytes, as its name says.
    double rate = 0;
    /// More of what it saw, as numbers.
    std::map<std::string, double> seen;
    /// And as text.
    std::map<std::string, std::string> notes;
};

/// What else an attack asks of the run around it.
enum AttackTraits : unsigned {
    /// It holds the server's places without logging in, so it runs again from as many networks as addresses.
    HoldsSlots = 1 << 0,
    /// It aims at the login service, so the honest players also log in with a password and say how many were answered.
    AimsAtLogins = 1 << 1,
};

struct Attack {
    const char* name;
    const char* summary;
    AttackOutcome (*run)(const AttackTarget& target);
    unsigned traits = 0;
};

/// Each group is a file of attacks; `Attacks` runs them in the order of the groups.
std::vector<Attack> BasicAttacks();
std::vector<Attack> TransportAttacks();

/// Every attack, in the order in which they run.
const std::vector<Attack>& Attacks();
