/// What the folders below the game may ask the battle's driver to do, without depending on it. The game installs it at
/// start-up; until then each call does nothing, and the intro counts as not played.
#pragma once

class DynamicBone;

class BattleDriver {
public:
    virtual void StartGame(float fadeTime, bool isNetSend) = 0;
    virtual void _StartGame(float fadeTime) = 0;
    virtual void EndGame() = 0;
    virtual void RepeatBattle() = 0;
    virtual void CastNewRound(bool isNetSend) = 0;
    virtual bool isIntroPlayed() = 0;
    virtual void StopShake() = 0;
    virtual void AddDynamicBone(DynamicBone* component) = 0;
    virtual void PreloadBattle(float warmTimer) = 0;

protected:
    BattleDriver() = default;
    ~BattleDriver() = default;
    BattleDriver(const BattleDriver&) = default;
    BattleDriver& operator=(const BattleDriver&) = default;
};

namespace Kordo {

/// Stays installed for the rest of the run.
void InstallBattleDriver(BattleDriver& driver);

}  // namespace Kordo
