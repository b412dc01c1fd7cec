/// The frame loop's state as the simulator and the tests set it up, where the game has an operation for none of it:
/// playing predicted frames by hand, and putting a participant into a situation before a message arrives.
#pragma once

#include "netcode/flux_capacitor.h"

struct FluxCapacitorTestAccess {
    static FluxCapacitor& Loop() { return *Kordo::fluxCapacitor; }

    /// The buffers, to give each player's input of a frame directly.
    static FluxPlayerManager& PlayerManager() { return Loop().PlayerManager; }
    static std::int64_t& NowApplyFrame() { return Loop().NowApplyFrame; }
    static bool& IsFake() { return Loop().IsFake; }
    static bool& IsFakeGameEnd() { return Loop().IsFakeGameEnd; }
    static bool& IsUseRollback() { return Loop().IsUseRollback; }
    static bool& IsOnlineController() { return Loop().IsOnlineController; }
    static bool& IsNotWaitInput() { return Loop().IsNotWaitInput; }
    static bool& IsSkipIntro() { return Loop().IsSkipIntro; }
    static float& OpRealInputNum() { return Loop().OpRealInputNum; }
    static WinLoseState& LocalWinLoseState() { return Loop().LocalWinLoseState; }
    static WinLoseState& RemoteWinLoseState() { return Loop().RemoteWinLoseState; }

    static const std::array<NetPlayerState, 2>& MyNetPlayerState() { return Loop().MyNetPlayerState; }
    static const std::deque<NetPlayerState>& RemoteNetPlayerStateList() { return Loop().RemoteNetPlayerStateList; }
    static const std::set<int>& IsGetPlayerRemoteButton() { return Loop().IsGetPlayerRemoteButton; }
};
