#include "app/setting_checks.h"

#include <fmt/format.h>

#include <map>

#include "core/config/ai_options.h"
#include "platform/base/value_checks.h"
#include "platform/wire/address.h"

namespace {

ValueCheck Switch() { return OneOf({"true", "false"}); }

ValueCheck ServerAddress(bool mayBeEmpty) {
    return [mayBeEmpty](const std::string& text) -> std::string {
        if (mayBeEmpty && text.empty()) return "";
        return wire::Address::Parse(text) ? "" : Expected(text, "HOST[:PORT]");
    };
}

/// A file that another library opens, which would wait on a FIFO for ever; empty for none.
ValueCheck FileOrNothing(std::string_view what) {
    return [check = ExistingFile(what)](const std::string& text) { return text.empty() ? "" : check(text); };
}

/// Each round of a match keeps a marker on the HUD; a tool replays a recording within this many.
constexpr int MostRounds = 999;
/// A clock of no time would never run out, and a longer one than this does not run out in any match either.
constexpr double LongestRoundSeconds = 9999;
/// Skins and indexes into the roster are looked up in lists of a few dozen.
constexpr int LargestIndex = 999;

/// A round lasts some seconds, or "inf" for no clock.
ValueCheck RoundTimer() {
    return [](const std::string& text) -> std::string {
        if (text == "inf" || Number(0, LongestRoundSeconds, true)(text).empty()) return "";
        return Expected(text, fmt::format("seconds more than 0 and at most {}, or inf", LongestRoundSeconds));
    };
}

/// Empty leaves the stored level.
ValueCheck Difficulty() {
    std::vector<std::string> levels{""};
    for (const AIDifficultyLevel level : EnumValues<AIDifficultyLevel>()) levels.emplace_back(Name(level));
    return OneOf(std::move(levels));
}

const std::map<std::string, ValueCheck, std::less<>>& KnownKeys() {
    static const std::map<std::string, ValueCheck, std::less<>> keys = {
        {"server.address", ServerAddress(false)},
        {"server.https", Switch()},
        // Empty trusts the system's certificates.
        {"server.certificate", FileOrNothing("a regular file of certificates, or nothing")},
        {"store.enabled", Switch()},
        {"store.appId", WholeNumber(0)},
        {"ads.available", Switch()},
        {"operations.permissions", Switch()},
        {"input.controllerPackage", Switch()},
        {"debug.start", OneOf({"", "versus", "training", "menu"})},
        {"debug.p1", WholeNumber(0, LargestIndex)},
        {"debug.p2", WholeNumber(0, LargestIndex)},
        {"debug.stage", WholeNumber(0, LargestIndex)},
        {"debug.p1Cpu", Switch()},
        {"debug.p2Cpu", Switch()},
        {"debug.loadingScreen", Switch()},
        {"debug.p1Skin", WholeNumber(0, LargestIndex)},
        {"debug.p2Skin", WholeNumber(0, LargestIndex)},
        {"debug.rounds", WholeNumber(1, MostRounds)},
        {"debug.timer", RoundTimer()},
        {"debug.area", WholeNumber(0, 2)},
        {"debug.difficulty", Difficulty()},
    };
    return keys;
}

}  // namespace

std::string SettingProblem(const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos || equals == 0) return Expected(setting, "KEY=VALUE");
    const std::string_view key = std::string_view(setting).substr(0, equals);
    const std::string value = setting.substr(equals + 1);
    const auto known = KnownKeys().find(key);
    const ValueCheck check = key.starts_with("server.regions.") ? ServerAddress(true)
                             : known != KnownKeys().end()       ? known->second
                                                                : nullptr;
    const std::string problem = check ? check(value) : "";
    // The problem begins with the value.
    return problem.empty() ? "" : fmt::format("{}={}", key, problem);
}
