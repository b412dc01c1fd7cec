/*
 * Passes statistics and achievements between the game and the store, and remembers the last known
 * value of each statistic that was read. Init subscribes to the store's callbacks and requests the
 * current data; the answer arrives in OnUserStatsReceived, which fills in the achievements. A
 * statistic must go through GetStats before either SaveStats takes its name, because both look it
 * up in the shared map.
 */
#include "services/progress/steam_achi.h"

#include "online/friends/steam_manager.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"

namespace {

// The enumerator's number, written as text, is the name under which the store is asked for the
// achievement, so renumbering the enum changes which one is addressed.
std::string StoreNameOf(const SteamAchi::Achievement_t& achievement) {
    return std::to_string(static_cast<int>(achievement.m_eAchievementID));
}

void SaveAndReport() {
    Log::Write(Log::Level::Info,
               StoreStats::Save() ? "Sucess : Store States " : "If not then we can't set achievements yet");
}

void ReadFromStore(SteamAchi::Achievement_t& achievement) {
    const std::string id = StoreNameOf(achievement);
    const std::optional<bool> achieved = StoreStats::GetAchievement(id);
    if (!achieved) {
        return Log::Warning(
            "SteamUserStats.GetAchievement failed for Achievement {}\nIs it registered in the Steam Partner site?", id);
    }
    achievement.m_bAchieved = *achieved;
    achievement.m_strName = StoreStats::GetAchievementDisplayAttribute(id, "name");
    achievement.m_strDescription = StoreStats::GetAchievementDisplayAttribute(id, "desc");
}

}  // namespace

SteamAchi& SteamAchi::Instance() {
    // Allocated and not deleted, so the object still exists while other static objects are
    // destroyed at exit.
    static auto* const m_instance = new SteamAchi;
    return *m_instance;
}

void SteamAchi::Init() {
    if (!SteamManager::Initialized()) return;
    m_GameID = StoreStats::AppId();
    // An id of 0 means not subscribed yet, so calling Init again repeats the request without
    // doubling the callbacks. Subscribing comes before the request so that the answer finds a
    // listener, and m_GameID is set earlier still because the callbacks compare against it.
    if (m_UserStatsReceived == 0) {
        m_UserStatsReceived = StoreStats::OnStatsReceived.Subscribe(this, &SteamAchi::OnUserStatsReceived);
        m_UserStatsStored = StoreStats::OnStatsStored.Subscribe(this, &SteamAchi::OnUserStatsStored);
        m_UserAchievementStored = StoreStats::OnAchievementStored.Subscribe(this, &SteamAchi::OnAchievementStored);
    }
    StoreStats::RequestCurrentStats();
}

void SteamAchi::ShowAchiUI() const { StoreStats::ActivateOverlay("Achievements"); }

int SteamAchi::GetStats(const std::string& APIName) {
    if (!SteamManager::Initialized()) return -1;
    return SteamStatsApiName[APIName] = StoreStats::GetStat(APIName);
}

bool SteamAchi::SaveStats(const std::string& APIName) {
    const auto known = SteamStatsApiName.find(APIName);
    // Works from the remembered value and not from a new read: after GetStats gave 4, this sends
    // 5.
    return known != SteamStatsApiName.end() && SaveStats(APIName, known->second + 1);
}

bool SteamAchi::SaveStats(const std::string& APIName, int Value) {
    if (!SteamManager::Initialized() || !SteamStatsApiName.contains(APIName)) return false;
    SteamStatsApiName[APIName] = Value;
    StoreStats::SetStat(APIName, Value);
    StoreStats::Save();
    return true;
}

void SteamAchi::ReStats() const {
    if (!SteamManager::Initialized()) return;
    constexpr bool AchievementsToo = false;
    StoreStats::ResetAllStats(AchievementsToo);
    SaveAndReport();
}

void SteamAchi::ResetAchievements() {
    // Reaches just the statistics that GetStats has read. Changing the value through the reference
    // keeps the map in step with what is sent.
    for (auto& [name, value] : SteamStatsApiName) {
        value = 0;
        StoreStats::SetStat(name, value);
        StoreStats::Save();
    }
    StoreStats::RequestCurrentStats();
}

void SteamAchi::ClearAchi(int Index) const {
    if (!SteamManager::Initialized()) return;
    if (!HasIndex(m_Achievements, Index)) return Log::Warning("There is no achievement {}.", Index);
    StoreStats::ClearAchievement(StoreNameOf(m_Achievements[Index]));
    SaveAndReport();
}

void SteamAchi::UnlockAchievement(Achievement_t& achievement) const {
    if (!SteamManager::Initialized()) return;
    achievement.m_bAchieved = true;
    StoreStats::SetAchievement(StoreNameOf(achievement));
    SaveAndReport();
}

void SteamAchi::OnUserStatsReceived(StoreStats::GameId game, int result) {
    if (!SteamManager::Initialized() || game != m_GameID) return;
    if (result != StoreStats::Ok) return Log::Info("RequestStats - failed, {}", result);
    Log::Info("Received stats and achievements from Steam\n");
    for (Achievement_t& achievement : m_Achievements) ReadFromStore(achievement);
}

void SteamAchi::OnUserStatsStored(StoreStats::GameId game, int result) {
    if (game != m_GameID) return;
    if (result == StoreStats::Ok) return Log::Info("StoreStats - success");
    if (result != StoreStats::InvalidValues) return Log::Info("StoreStats - failed, {}", result);
    Log::Info("StoreStats - some failed to validate");
    // Some values were refused, so the achievements are read again by treating this as a
    // successful answer to a request.
    OnUserStatsReceived(game, StoreStats::Ok);
}

void SteamAchi::OnAchievementStored(StoreStats::GameId game, const std::string& name, unsigned current,
                                    unsigned maximum) {
    if (game != m_GameID) return;
    // A maximum of 0 marks a full unlock; otherwise the two numbers report progress, such as 3 of
    // 10.
    if (maximum == 0) return Log::Info("Achievement '{}' unlocked!", name);
    Log::Info("Achievement '{}' progress callback, ({},{})", name, current, maximum);
}
