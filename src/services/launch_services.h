/// What the title screen and the main menu ask of the outside services.
#pragma once

namespace LaunchServices {

/// Allows the publisher's operations service to start, and starts it. Only after the player has agreed.
inline void StartOperations() {}
inline void StartAnalytics() {}
inline void LoadRewardVideo() {}
inline void LoadFullScreenVideo() {}

/// The publisher's own pages.
inline void OpenGameHub() {}
inline void OpenGameDetail() {}

inline bool IsCompeletedArcadeMode() { return true; }

}  // namespace LaunchServices
