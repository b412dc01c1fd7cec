/*
 * Plugs the battle functions into the driver interface through which lower code calls them. The
 * object has no state and passes arguments on unchanged, and being static it needs no owner.
 */
#include "core/battle_driver.h"
#include "game/battle/battle.h"
#include "game/drivers.h"

namespace {

class GameBattle final : public BattleDriver {
public:
    // The full qualification matters in these overrides: a bare StartGame would find the member
    // itself and recurse without end.
    void StartGame(float fadeTime, bool isNetSend) override { Kordo::Driver::StartGame(fadeTime, isNetSend); }
    void _StartGame(float fadeTime) override { Kordo::Driver::_StartGame(fadeTime); }
    void EndGame() override { Kordo::Driver::EndGame(); }
    void RepeatBattle() override { Kordo::Driver::RepeatBattle(); }
    void CastNewRound(bool isNetSend) override { Kordo::Driver::CastNewRound(isNetSend); }
    bool isIntroPlayed() override { return Kordo::Driver::isIntroPlayed(); }
    void StopShake() override { Kordo::Driver::StopShake(); }
    void AddDynamicBone(DynamicBone* component) override { Kordo::Driver::AddDynamicBone(component); }
    void PreloadBattle(float warmTimer) override { Kordo::Driver::PreloadBattle(warmTimer); }
};

GameBattle battle;

}  // namespace

void Kordo::Driver::InstallBattle() { InstallBattleDriver(battle); }
