/// The real server and several real games, each in a process of its own, whose players follow scripts.
#pragma once

#include <gtest/gtest.h>

#include <list>

#include "sim/online/lobby_visitor.h"
#include "sim/server_process.h"

class OnlineTest : public testing::Test {
protected:
    using Device = LobbyVisitor::Device;
    /// Runs in the player's process. What it asserts there counts for the test.
    using Script = std::function<void(LobbyVisitor&)>;

    struct PlayerOptions {
        Device device = Device::Keys;
        std::vector<std::string> settings;
        /// How much faster than the machine's the game's clock runs.
        double pace = 2;
    };

    /// Starts a game in its main menu.
    void AddPlayer(const PlayerOptions& options, const Script& script);
    /// Waits for all players, or for the first failure. Each stays in the game until every script has ended.
    void Finish();

    /// One player says that something has happened, and another plays on until then.
    void Tell(const std::string& event) const;
    bool Heard(LobbyVisitor& player, const std::string& event) const;
    /// The same for the test's own process, which runs no frames.
    bool Heard(const std::string& event) const;
    /// Ends the player's process without a word to anyone.
    void Die() const;

    ServerProcess server;

private:
    void EndScript() const;
    bool WasTold(const std::string& event) const;

    const TempFolder events;
    std::list<ChildProcess> players;
    int playerCount = 0;
};
