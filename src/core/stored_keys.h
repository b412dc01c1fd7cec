/// The keys under which the manager keeps the player's choices and progress.
#pragma once

namespace Kordo {

inline constexpr const char* MusicEnabledKey = "MusicEnabled";
inline constexpr const char* MusicVolumeKey = "MusicVolume";
inline constexpr const char* SoundsEnabledKey = "SoundsEnabled";
inline constexpr const char* SoundsVolumeKey = "SoundsVolume";
inline constexpr const char* DifficultyLevelKey = "DifficultyLevel";
inline constexpr const char* DebugModeKey = "DebugMode";
inline constexpr const char* RoundTotalRoundsKey = "Round_totalRounds";
inline constexpr const char* RoundTimerKey = "Round_Timer";
inline constexpr const char* SelAreaKey = "SelArea";
inline constexpr const char* SelectRegionServerIdxKey = "SelectRegionServerIdx";
inline constexpr const char* SelectRoomRuleKey = "SelectRoomRule";
inline constexpr const char* IsExchangeKey = "IsExchange";
inline constexpr const char* UnlockedInStoryModeKey = "UCSM";
inline constexpr const char* UnlockedInVersusModeKey = "UCVM";

/// A bit mask of the open story difficulties: 8 Easy, 4 Normal, 2 Hard, 1 VeryHard.
inline constexpr const char* UnlockDifficultKey = "UnlockDifficult";
inline constexpr int DefaultUnlockDifficult = 8;

}  // namespace Kordo
