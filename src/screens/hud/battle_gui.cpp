/*
 * Connects a battle HUD to the match: showing it subscribes one handler per match event, and
 * hiding it drops them again. The game's beginning fills both players' records, from which a
 * derived HUD draws its bars. The game's end picks the next screen from the game mode, at once or
 * after a delay. Between the two, `isRunning` is true.
 */
#include "screens/hud/battle_gui.h"

#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/kordo_manager.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "fighters/character_info.h"
#include "screens/battle/leaving.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/starters.h"
#include "services/ads/ad_entry.h"

namespace {

constexpr float BossBattleMenuDelay = 3;

// Target and total start equal, so the bar begins full whatever the factor: 1000 life points at a
// factor of 0.5 give 500 of 500.
BattleGUI::PlayerInfo AtFullLife(Kordo::CharacterArg character, float lifeFactor) {
    const float life = lifeFactor * static_cast<float>(character->lifePoints);
    return {.character = character, .targetLife = life, .totalLife = life};
}

// Takes the delay by value, so the wait doesn't reach back into the HUD that started it.
Routine GoOnWithStory(float delay) {
    co_await Wait::Seconds(delay);
    Kordo::LeaveBattle(SwitchCommand::GoWonStoryModeBattle);
}

}  // namespace

// The one list that OnShow and OnHide both walk, so a pair added here is subscribed and
// unsubscribed alike. The handlers are virtual, so an override in a derived HUD gets the call.
template <class Visitor>
void BattleGUI::ForEachEvent(Visitor visit) {
    visit(Kordo::OnGameBegin, &BattleGUI::OnGameBegin);
    visit(Kordo::OnGameEnds, &BattleGUI::OnGameEnd);
    visit(Kordo::OnGamePaused, &BattleGUI::OnGamePaused);
    visit(Kordo::OnRoundBegins, &BattleGUI::OnRoundBegin);
    visit(Kordo::OnRoundEnds, &BattleGUI::OnRoundEnd);
    visit(Kordo::OnLifePointsChange, &BattleGUI::OnLifePointsChange);
    visit(Kordo::OnNewAlert, &BattleGUI::OnNewAlert);
    visit(Kordo::OnHit, &BattleGUI::OnHit);
    visit(Kordo::OnBlock, &BattleGUI::OnBlock);
    visit(Kordo::OnParry, &BattleGUI::OnParry);
    visit(Kordo::OnMove, &BattleGUI::OnMove);
    visit(Kordo::OnTimer, &BattleGUI::OnTimer);
    visit(Kordo::OnTimeOver, &BattleGUI::OnTimeOver);
    visit(Kordo::OnInput, &BattleGUI::OnInput);
    visit(Kordo::OnDrawGame, &BattleGUI::OnDrawGame);
}

void BattleGUI::OnShow() {
    KordoScreen::OnShow();
    ForEachEvent([this](auto& event, auto handler) { event.Subscribe(this, handler); });
}

void BattleGUI::OnHide() {
    ForEachEvent([this](auto& event, auto) { event.Unsubscribe(this); });
    KordoScreen::OnHide();
}

void BattleGUI::OnGameBegin(Kordo::CharacterArg first, Kordo::CharacterArg second, const Ref<StageOptions>&) {
    player1 = AtFullLife(first, 1);
    player2 = AtFullLife(second, Kordo::gameMode == GameMode::BossBattle ? Kordo::config->bossBattleStartLife : 1);
    Kordo::PlayBGMusic();
    isRunning = true;
}

void BattleGUI::OnGameEnd(Kordo::CharacterArg winner, Kordo::CharacterArg) {
    isRunning = false;
    if (Kordo::processControlConfig) Kordo::processControlConfig->_battleComplete = true;

    switch (Kordo::gameMode) {
        case GameMode::VersusMode:
        case GameMode::NetworkGame:
            return Kordo::DelaySynchronizedAction([] { Kordo::StartVersusModeAfterBattleScreen(); },
                                                  Kordo::config->roundOptions.afterBattleGUIDisplayDelay);
        case GameMode::StoryMode:
            // Story mode is played as player 1: any other winner leads to the continue screen,
            // with no wait.
            if (winner != player1.character) return Kordo::StartArcadeContinueScreen();
            Kordo::Ins->StartRoutine(GoOnWithStory(arcadeNextRoundWaitTime));
            return;
        case GameMode::BossBattle:
            if (main::Instance) main::Instance->ShowRewardVideo();
            return Kordo::StartAfterChallengeScreen();
        case GameMode::TrainingRoom:
        case GameMode::None: return Kordo::StartMainMenuScreen();
    }
}

// Static, so it needs no HUD to be alive while it waits.
Routine BattleGUI::BossBattleDelayBackMenu() {
    co_await Wait::Seconds(BossBattleMenuDelay);
    Kordo::LeaveBattleForMainMenu();
}
