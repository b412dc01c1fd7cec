#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/files.h"
#include "platform/base/value_checks.h"
#include "server/server.h"
#include "sim/attack/attacks.h"
#include "sim/attack/honest_player.h"
#include "sim/commands.h"
#include "sim/server_process.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* TokenKey = "a token key that the attacker has stolen from the server";
/// How long an attack may take to get going, such as making its 500 rooms.
constexpr auto SetupLimit = 120s;

// What the honest players and the server must keep up under every attack.
constexpr double MemoryTarget = 300;

struct AttackOptions {
    double seconds = 10;
    std::vector<std::string> only;
    bool strict = false;
    double roundTripTarget = 20;
    double connectTarget = 1;
};

/// The largest the process has been, from its own account.
double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Waits for the child's next line on the pipe.
std::string ReadLine(int pipe, Clock::time_point deadline) {
    std::string line;
    for (char byte = 0; byte != '\n';) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd polled{pipe, POLLIN, 0};
        if (left <= 0 || poll(&polled, 1, static_cast<int>(left)) <= 0 || read(pipe, &byte, 1) != 1) return line;
        if (byte != '\n') line += byte;
    }
    return line;
}

/// Runs one attack against a server of its own while the honest players play. True when they did not notice.
bool Run(const Attack& attack, const AttackOptions& options) {
    ServerProcess server([](server::Options& serverOptions) {
        serverOptions.tokenKeyFile = serverOptions.dataFolder + "/key";
        serverOptions.rules.maxPlayers = 1000;
        Files::Replace(serverOptions.tokenKeyFile, TokenKey, 0600);
    });
    if (server.Port() == 0) return false;
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.seconds));
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return false;
    ChildProcess attacker([&] {
        close(pipe[0]);
        AttackTarget target{server.Port(), TokenKey, Clock::now() + SetupLimit + length};
        target.ready = [&target, &pipe, length] {
            target.until = Clock::now() + length;
            return write(pipe[1], "\n", 1) == 1;
        };
        const AttackOutcome outcome = attack.run(target);
        nlohmann::json seen = {{"rate", std::round(outcome.rate)}};
        for (const auto& [name, value] : outcome.seen) seen[name] = value;
        for (const auto& [name, text] : outcome.notes) seen[name] = text;
        const std::string line = seen.dump() + "\n";
        return write(pipe[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    });
    close(pipe[1]);
    ReadLine(pipe[0], Clock::now() + SetupLimit);
    const HonestReport honest = HonestPlayers(server.Port()).PlayUntil(Clock::now() + length);
    const std::string seenText = ReadLine(pipe[0], Clock::now() + length + 30s);
    close(pipe[0]);
    attacker.Finish(10);

    const bool alive = !server.Process().HasEnded();
    const double peak = alive ? PeakMegabytes(server.Process().Id()) : 0;
    nlohmann::json line = {{"attack", attack.name}};
    const nlohmann::json seen = nlohmann::json::parse(seenText, nullptr, false);
    line["rate"] = seen.is_object() && seen.contains("rate") ? seen["rate"] : nlohmann::json(nullptr);
    line["connectSeconds"] = std::round(honest.connectSeconds * 1000) / 1000;
    line["p95Milliseconds"] =
        honest.p95Milliseconds ? nlohmann::json(std::round(*honest.p95Milliseconds * 10) / 10) : nlohmann::json();
    line["peakMegabytes"] = std::round(peak);
    line["alive"] = alive;
    line["honestRounds"] = honest.rounds;
    line["honestFailures"] = honest.failures;
    if (seen.is_object()) {
        for (const auto& [name, value] : seen.items()) {
            if (name != "rate") line[name] = value;
        }
    }
    fmt::print("{}\n", line.dump());
    std::fflush(stdout);
    return alive && honest.failures == 0 && honest.connectSeconds < options.connectTarget &&
           honest.p95Milliseconds.value_or(options.roundTripTarget) < options.roundTripTarget && peak < MemoryTarget;
}

}  // namespace

SimAction AttackCommand(CLI::App& command) {
    auto options = std::make_shared<AttackOptions>();
    command.add_option("--seconds", options->seconds, "How long each attack lasts once it is under way")
        ->check(Number(1, 600))
        ->capture_default_str();
    std::vector<std::string> names;
    for (const Attack& attack : Attacks()) names.emplace_back(attack.name);
    command.add_option("--attack", options->only, "Only these; by default all")->check(OneOf(names));
    command.add_flag("--strict", options->strict,
                     "Fail unless honest players connect within the target with a p95 under its target, and the "
                     "server stays alive under 300 MB");
    command.add_option("--connect-target", options->connectTarget, "Seconds, for --strict")
        ->check(Number(0, std::numeric_limits<double>::max(), /*isLeastExcluded=*/true))
        ->capture_default_str();
    command.add_option("--p95-target", options->roundTripTarget, "Milliseconds, for --strict")
        ->check(Number(0, std::numeric_limits<double>::max(), /*isLeastExcluded=*/true))
        ->capture_default_str();
    command.footer("Attacks:\n" + [] {
        std::string list;
        for (const Attack& attack : Attacks()) list += fmt::format("  {:22} {}\n", attack.name, attack.summary);
        return list;
    }());
    return [options] {
        bool held = true;
        for (const Attack& attack : Attacks()) {
            if (options->only.empty() ||
                std::find(options->only.begin(), options->only.end(), attack.name) != options->only.end()) {
                held = Run(attack, *options) && held;
            }
        }
        return options->strict && !held ? EXIT_FAILURE : EXIT_SUCCESS;
    };
}
