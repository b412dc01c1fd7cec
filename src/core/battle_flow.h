/// A battle from set-up to tear-down: its fighters, its rounds and the round timer. The state and the timer are kept
/// here; setting up, casting rounds and tearing down are the game's, which these calls reach through the battle driver
/// (core/battle_driver.h).
#pragma once

#include <vector>

#include "core/game_time.h"
#include "core/match_state.h"
#include "platform/content/asset.h"

class CameraScript;
class ControlsScript;
class DynamicBone;
class KordoScreen;
class SceneObject;

namespace Kordo {

inline Handle<ControlsScript> p1ControlsScript;
inline Handle<ControlsScript> p2ControlsScript;
inline Handle<KordoScreen> battleGUI;
/// The object "Game", under which the fighters live.
inline Handle<SceneObject> gameEngine;
inline Handle<CameraScript> cameraScript;
/// The fighters' secondary bones, once each.
inline std::vector<Handle<DynamicBone>> DynamicBoneList;

inline bool gameRunning = false;
inline bool IsQuickKillMode = false;
/// The HUD lets the touch controls show.
inline bool CouldDisplayMobileInput = false;

// Results, kept for the screens after a battle.
inline bool player1WonLastBattle = false;
inline int p1WinCounter = 0;
inline int p2WinCounter = 0;
inline float completeChallengeTime = 0;
inline bool isChallengeComplete = false;
inline bool isChallengeGiveUp = false;
inline int nowSelectCharacterIndex = 0;

/// Starts the battle in the current scene, behind a fade of the screen fade duration.
void StartGame(bool isNetSend);
void StartGame(float fadeTime, bool isNetSend);
/// Builds the HUD, the camera and the fighters at once, and fades in.
void _StartGame(float fadeTime);
/// Removes the HUD and the fighters, and resumes game time.
void EndGame();
/// The same fighters on the same stage, from the intro on.
void RepeatBattle();

/// Queues the round's announcement and start, once per round and only after both intros. Online, a call without
/// `isNetSend` only tells the peer; the frame loop calls again when both sides are ready.
void CastNewRound(bool isNetSend);
void ResetRoundCast();
/// Announces the fight, frees the fighters and starts the timer.
void StartFight(bool isNetSend);

float GetTimer();
/// Both raise OnTimer.
void SetTimer(float time);
void ResetTimer();
void PlayTimer();
void PauseTimer();
bool isPauseTimer();

/// Null for a player other than 1 and 2, and outside a battle.
ControlsScript* GetControlsScript(int player);
ControlsScript* GetPlayer1ControlsScript();
ControlsScript* GetPlayer2ControlsScript();
bool isIntroPlayed();
void StopShake();
/// True ends a grey-scale shot that is showing: the fighters go back to the main camera. False does nothing.
void SetGrayScale(bool enable);
void AddDynamicBone(DynamicBone* component);

/// Shows each template that the battle can spawn out of sight for a moment, so that its first use costs nothing.
void PreloadBattle();
void PreloadBattle(float warmTimer);

}  // namespace Kordo
