/*
 * Keeps statistics and achievements in two settings stores, which Save writes out together.
 * Between saves it remembers whether a value was refused and which achievements are new, so that
 * the next successful save can report both. Events are posted through the host rather than raised
 * inside the call.
 */
#include "platform/sdk/store_stats.h"

#include <utility>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/sdk/host.h"
#include "platform/storage/deployment.h"
#include "platform/storage/settings.h"

namespace StoreStats {
namespace {

bool hasRefusedValue = false;
std::vector<std::string> unsavedAchievements;

SettingsStore& Statistics() {
    // Opened on first use, so the data folder must be set before then.
    static SettingsStore store(Application::dataFolder + "/statistics.txt");
    return store;
}

SettingsStore& Achievements() {
    static SettingsStore store(Application::dataFolder + "/achievements.txt");
    return store;
}

}  // namespace

std::uint32_t AppId() { return static_cast<std::uint32_t>(Deployment::Int("store.appId")); }

void RequestCurrentStats() {
    Host::Post([] { OnStatsReceived.Raise(AppId(), Ok); });
}

int GetStat(const std::string& name) { return Statistics().Get(name, 0); }

void SetStat(const std::string& name, int value) {
    hasRefusedValue |= name.empty();
    if (!name.empty()) Statistics().Set(name, value);
}

void ResetAllStats(bool achievementsToo) {
    Statistics().Clear();
    if (!achievementsToo) return;
    Achievements().Clear();
    // Otherwise the next save would announce achievements that were just wiped.
    unsavedAchievements.clear();
}

bool Save() {
    // A failed save returns before the two notes are taken, so a later successful one still
    // reports them. If the statistics fail, the achievements are not tried.
    if (!Statistics().Save() || !Achievements().Save()) {
        Host::Post([] { OnStatsStored.Raise(AppId(), Failed); });
        return false;
    }
    // The exchange reads the flag and resets it, so a refusal is reported once. The other values
    // are saved all the same, and the call returns true.
    const Result result = std::exchange(hasRefusedValue, false) ? InvalidValues : Ok;
    Host::Post([result, unlocked = std::exchange(unsavedAchievements, {})] {
        OnStatsStored.Raise(AppId(), result);
        for (const std::string& name : unlocked) OnAchievementStored.Raise(AppId(), name, 0, 0);
    });
    return true;
}

std::optional<bool> GetAchievement(const std::string& name) {
    if (name.empty()) return std::nullopt;
    return Achievements().Has(name);
}

std::string GetAchievementDisplayAttribute(const std::string& name, const std::string& attribute) {
    return attribute == "name" ? name : std::string();
}

void SetAchievement(const std::string& name) {
    // A missing name counts as already unlocked and is ignored, and a repeated unlock is not
    // queued twice.
    if (GetAchievement(name).value_or(true)) return;
    Achievements().Set(name, 1);
    unsavedAchievements.push_back(name);
}

void ClearAchievement(const std::string& name) {
    Achievements().Remove(name);
    // An achievement cleared before the save is not announced.
    std::erase(unsavedAchievements, name);
}

void ActivateOverlay(const std::string& page) { Log::Info("Store overlay: {}", page); }

}  // namespace StoreStats
