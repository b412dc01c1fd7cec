/// The store's statistics and achievements. Until the store client has started, whatever needs it does nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/store_stats.h"

class SteamAchi : public Tracked {
public:
    /// The game has none yet.
    enum class Achievement {};

    struct Achievement_t {
        Achievement m_eAchievementID{};
        std::string m_strName;
        std::string m_strDescription;
        bool m_bAchieved = false;
    };

    static SteamAchi& Instance();

    /// Listens to the store and asks it for the current statistics.
    void Init();
    void ShowAchiUI() const;

    /// -1 without the store. Makes the name known to SaveStats.
    int GetStats(const std::string& APIName);
    /// Adds one. Both are false for a name that was never read.
    bool SaveStats(const std::string& APIName);
    bool SaveStats(const std::string& APIName, int Value);
    /// Resets every statistic at the store, and keeps the achievements.
    void ReStats() const;
    /// Sets the known statistics to 0.
    void ResetAchievements();

    void ClearAchi(int Index) const;
    void UnlockAchievement(Achievement_t& achievement) const;
    void UnlockAchi(int /*Index*/) const {}

    bool IsCompeletedArcadeMode() const { return true; }

private:
    void OnUserStatsReceived(StoreStats::GameId game, int result);
    void OnUserStatsStored(StoreStats::GameId game, int result);
    void OnAchievementStored(StoreStats::GameId game, const std::string& name, unsigned current, unsigned maximum);

    StoreStats::GameId m_GameID = 0;
    SubscriptionId m_UserStatsReceived = 0;
    SubscriptionId m_UserStatsStored = 0;
    SubscriptionId m_UserAchievementStored = 0;
    std::vector<Achievement_t> m_Achievements;
    /// The last known value of each statistic that was read.
    std::map<std::string, int> SteamStatsApiName;
};
