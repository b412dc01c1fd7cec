/// What a simulated frame changes in the manager.
#pragma once

#include "core/delayed_action.h"

struct MatchState {
    /// Seconds left in the round; infinity for no limit.
    float timer = 0;
    /// `timer` truncated, as of when it was last set.
    int intTimer = 0;
    bool pauseTimer = false;
    /// The current round has been cast. Blocks a second cast.
    bool newRoundCasted = false;
    /// No round is in progress.
    bool IsGameEnd = true;
    bool isFireAlert = false;
    /// Holds the fight, and with it the synchronized actions, during a camera shot.
    bool freezePhysics = false;
    bool freeCamera = false;
    bool normalizedCam = true;
    DelayedActionList delayedSynchronizedActions;

    KORDO_FIELDS(timer, intTimer, pauseTimer, newRoundCasted, IsGameEnd, isFireAlert, freezePhysics, freeCamera,
                 normalizedCam, delayedSynchronizedActions)
};

namespace Kordo {

/// Snapshots copy this whole, and the configuration's RoundState with it.
inline MatchState match;

inline float& timer = match.timer;
inline int& intTimer = match.intTimer;
inline bool& pauseTimer = match.pauseTimer;
inline bool& newRoundCasted = match.newRoundCasted;
inline bool& IsGameEnd = match.IsGameEnd;
inline bool& isFireAlert = match.isFireAlert;
inline bool& freezePhysics = match.freezePhysics;
inline bool& freeCamera = match.freeCamera;
inline bool& normalizedCam = match.normalizedCam;
inline DelayedActionList& delayedSynchronizedActions = match.delayedSynchronizedActions;

}  // namespace Kordo
