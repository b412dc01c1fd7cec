/// The store's statistics, achievements and overlay. These are local and kept in the data folder.
/// Events are raised at the start of a later frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/event.h"

namespace StoreStats {

using GameId = std::uint64_t;

enum Result { Ok = 1, Failed = 2, InvalidValues = 8 };

/// The deployment setting "store.appId".
std::uint32_t AppId();

/// Answered by OnStatsReceived.
void RequestCurrentStats();
/// 0 for a statistic that was never set.
int GetStat(const std::string& name);
/// A statistic without a name is refused, and the next save says so.
void SetStat(const std::string& name, int value);
void ResetAllStats(bool achievementsToo);
/// Answered by OnStatsStored, and by OnAchievementStored for each new achievement. False when nothing could be written.
bool Save();

/// Nothing for an achievement without a name.
std::optional<bool> GetAchievement(const std::string& name);
/// The attributes are "name" and "desc".
std::string GetAchievementDisplayAttribute(const std::string& name, const std::string& attribute);
void SetAchievement(const std::string& name);
void ClearAchievement(const std::string& name);

/// There is no overlay here: the page is logged.
void ActivateOverlay(const std::string& page);

/// Both with a Result.
inline Event<GameId, int> OnStatsReceived;
inline Event<GameId, int> OnStatsStored;
/// The name, the current progress and the maximum, which is 0 for an achievement that is unlocked.
inline Event<GameId, const std::string&, unsigned, unsigned> OnAchievementStored;

}  // namespace StoreStats
