/// The battle as the game drives it: setting up, casting rounds, tearing down, and what needs the fighters and the
/// stage. The calls of core/battle_flow.h reach these through the battle driver, which battle_driver.cpp fills in.
#pragma once

class CharacterInfo;
class DynamicBone;
struct MoveSetData;

namespace Kordo::Driver {

void StartGame(float fadeTime, bool isNetSend);
void _StartGame(float fadeTime);
void EndGame();
void RepeatBattle();
void CastNewRound(bool isNetSend);
/// Removes what the last round left behind and resets controllers and fighters.
void NewRoundClear();

/// The move set of the character's current stance, if it has one.
MoveSetData* GetCurrentMoveSet(CharacterInfo& character);
bool isIntroPlayed();
void StopShake();
void AddDynamicBone(DynamicBone* component);
void PreloadBattle(float warmTimer);

}  // namespace Kordo::Driver
