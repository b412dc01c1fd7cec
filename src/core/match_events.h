/// What happens in a match, for whoever wants to know. The characters are the fighters' per-battle records. An event
/// of a simulated frame is raised again when a rollback simulates that frame again.
#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/content/asset.h"

class CharacterInfo;
class InputReferences;
class KordoScreen;
class MoveInfo;
struct HitBox;
struct StageOptions;

namespace Kordo {

/// Null where there is none, as for an alert that concerns nobody or the winner of a draw.
using CharacterArg = const Ref<CharacterInfo>&;
using MoveArg = const Ref<MoveInfo>&;
using InputsArg = const std::vector<Ref<InputReferences>>&;

/// The new life points, and whose they are.
inline Event<float, CharacterArg> OnLifePointsChange;
inline Event<int> OnRoundBegins;
inline Event<const std::string&, CharacterArg> OnNewAlert;
inline Event<const HitBox*, MoveArg, CharacterArg> OnHit;
inline Event<const HitBox*, MoveArg, CharacterArg> OnBlock;
inline Event<const HitBox*, MoveArg, CharacterArg> OnParry;
inline Event<MoveArg, CharacterArg> OnMove;
inline Event<CharacterArg, CharacterArg, const Ref<StageOptions>&> OnGameBegin;
/// Winner, then loser.
inline Event<CharacterArg, CharacterArg> OnGameEnds;
inline Event<CharacterArg, CharacterArg> OnRoundEnds;
inline Event<bool> OnGamePaused;
/// The screen being left, and the template of the next.
inline Event<KordoScreen*, KordoScreen*> OnScreenChanged;
inline Event<CharacterArg> OnStoryModeStarted;
inline Event<CharacterArg> OnStoryModeCompleted;
inline Event<float> OnTimer;
inline Event<> OnTimeOver;
/// Whether it was the final round.
inline Event<bool> OnDrawGame;
/// The inputs pressed in this step, and the player's number.
inline Event<InputsArg, int> OnInput;
/// A fighter lost life: the player's number. Raised right after the new life points.
inline Event<int> OnHurt;
/// A rollback has played frames again, so that what counts over frames, such as the combos, may have changed.
inline Event<> OnFramesReplayed;

using MeterHandler = decltype(OnLifePointsChange)::Handler;
using IntHandler = decltype(OnRoundBegins)::Handler;
using StringHandler = decltype(OnNewAlert)::Handler;
using HitHandler = decltype(OnHit)::Handler;
using MoveHandler = decltype(OnMove)::Handler;
using GameBeginHandler = decltype(OnGameBegin)::Handler;
using GameEndsHandler = decltype(OnGameEnds)::Handler;
using GamePausedHandler = decltype(OnGamePaused)::Handler;
using ScreenChangedHandler = decltype(OnScreenChanged)::Handler;
using StoryModeHandler = decltype(OnStoryModeStarted)::Handler;
using TimerHandler = decltype(OnTimer)::Handler;
using TimeOverHandler = decltype(OnTimeOver)::Handler;
using DrawGameHandler = decltype(OnDrawGame)::Handler;
using InputHandler = decltype(OnInput)::Handler;

inline void SetLifePoints(float newValue, CharacterArg player) { OnLifePointsChange.Raise(newValue, player); }
inline void FireAlert(const std::string& alertMessage, CharacterArg player) { OnNewAlert.Raise(alertMessage, player); }
inline void FireHit(const HitBox* strokeHitBox, MoveArg move, CharacterArg player) {
    OnHit.Raise(strokeHitBox, move, player);
}
inline void FireBlock(const HitBox* strokeHitBox, MoveArg move, CharacterArg player) {
    OnBlock.Raise(strokeHitBox, move, player);
}
inline void FireParry(const HitBox* strokeHitBox, MoveArg move, CharacterArg player) {
    OnParry.Raise(strokeHitBox, move, player);
}
inline void FireMove(MoveArg move, CharacterArg player) { OnMove.Raise(move, player); }
inline void FireRoundBegins(int currentRound) { OnRoundBegins.Raise(currentRound); }
inline void FireRoundEnds(CharacterArg winner, CharacterArg loser) { OnRoundEnds.Raise(winner, loser); }
inline void FireTimer(float time) { OnTimer.Raise(time); }
inline void FireTimeOver() { OnTimeOver.Raise(); }
inline void FireDrawTime(bool isFinalRound) { OnDrawGame.Raise(isFinalRound); }
inline void CastInput(InputsArg inputReferences, int player) { OnInput.Raise(inputReferences, player); }
inline void FireHurt(int player) { OnHurt.Raise(player); }
inline void FireFramesReplayed() { OnFramesReplayed.Raise(); }

/// Sets `gameRunning`, but only when somebody listens.
void FireGameBegins();
/// Also resumes game time, ends the running game and notes whether player 1 won.
void FireGameEnds(CharacterArg winner, CharacterArg loser);

}  // namespace Kordo
