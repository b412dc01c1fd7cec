/*
 * Runs each player's script in a child process and lets the processes talk through files: an event
 * is an empty file of that name in a folder they share. A script's end leaves `passed` with the
 * player's number, or `failed`, which stops the waits of all. `Finish` gathers these and then
 * tells `finished`, for which the games play on.
 */
#include "support/online_fixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

constexpr std::chrono::duration<double> LongestWait(PeerPatience);
constexpr std::chrono::milliseconds PollInterval(20);
/// Seconds of the machine's time for all the scripts together.
constexpr double LongestPlay = 1500;

std::string Passed(int player) { return "passed" + std::to_string(player); }
std::string Died(int player) { return "died" + std::to_string(player); }

}  // namespace

// The count rises before the process starts, so the child's copy of it is the player's own number,
// from 1.
void OnlineTest::AddPlayer(const PlayerOptions& options, const Script& script) {
    ++playerCount;
    players.emplace_back([&] {
        DriverOptions launch{.settings = {"debug.start=menu", server.Setting()}, .pace = options.pace};
        launch.settings.insert(launch.settings.end(), options.settings.begin(), options.settings.end());
        launch.seed = playerCount;
        GameDriver game(launch);
        LobbyVisitor player(game, options.device);
        script(player);
        EndScript();
        // At pace 2, this allows 3000 seconds of the game's clock, which are 1500 of the
        // machine's.
        return game.RunUntil([this] { return WasTold("finished"); }, LongestPlay * options.pace);
    });
}

void OnlineTest::EndScript() const {
    std::fflush(stdout);
    Tell(HasFailure() ? "failed" : Passed(playerCount));
}

// `Died` must be told before `passed`, or `Finish` could look for it too early.
void OnlineTest::Die() const {
    Tell(Died(playerCount));
    EndScript();
    std::raise(SIGKILL);
}

void OnlineTest::Finish() {
    // One deadline for all players together, not one for each.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(LongestPlay);
    int number = 0;
    for (ChildProcess& player : players) {
        const std::string passed = Passed(++number);
        while (!WasTold(passed) && !WasTold("failed") && !player.HasEnded() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(PollInterval);
        }
        ASSERT_TRUE(WasTold(passed)) << "player " << number << " did not get through its script";
    }
    Tell("finished");
    number = 0;
    for (ChildProcess& player : players) {
        ++number;
        // A player that died on purpose is not asked how its process ended.
        EXPECT_TRUE(WasTold(Died(number)) || player.Finish(PeerPatience)) << "player " << number << " crashed";
    }
}

void OnlineTest::Tell(const std::string& event) const { std::ofstream(events.path + "/" + event).flush(); }

bool OnlineTest::WasTold(const std::string& event) const { return std::filesystem::exists(events.path + "/" + event); }

bool OnlineTest::Heard(LobbyVisitor& player, const std::string& event) const {
    return player.Await(event, [&] { return WasTold(event); });
}

bool OnlineTest::Heard(const std::string& event) const {
    const auto deadline = std::chrono::steady_clock::now() + LongestWait;
    while (!WasTold(event) && !WasTold("failed") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(PollInterval);
    }
    return WasTold(event);
}
