/*
 * Builds a battle and takes it down again. StartGame covers the screen with a fade, and when that
 * ends _StartGame clears the last battle, shows the HUD and puts the camera and both fighters
 * under a new root object. EndGame destroys that root and empties the shared handles, which other
 * code tests to learn whether there are fighters. RepeatBattle runs both and restarts the stage
 * script.
 */
#include "game/battle/battle.h"

#include "core/ai_settings.h"
#include "core/battle_flow.h"
#include "core/camera_fade.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/overlay.h"
#include "core/subsystems.h"
#include "fighters/ai/computer_players.h"
#include "fighters/animation/animation_events.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/camera_script.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "fighters/physics_script.h"
#include "moves/animation/dynamic_bone.h"
#include "netcode/flux_capacitor.h"
#include "online/network_mgr.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/graph/state_graph.h"
#include "platform/scene/instantiate.h"
#include "screens/screen_switch.h"
#include "screens/settings/training/training_mode_setting_controller.h"
#include "stage/script/stage_controller.h"

namespace Kordo::Driver {
namespace {

// Must run before the new HUD and root are made. They go into the same shared handles, so the old
// ones could no longer be reached to be hidden or destroyed.
void ClearLastBattle() {
    ClearSynchronizedAction();
    EndGame();
    if (BuffManager* buffs = GetBuffManager()) {
        buffs->p1BuffEffectController.ReleaseParticle();
        buffs->p2BuffEffectController.ReleaseParticle();
    }
    HideScreen(currentScreen);
}

void ShowBattleGUI() {
    SceneObject* parent = canvas ? &canvas->Object() : nullptr;
    battleGUI = Instantiate(config->gameGUI.battleGUI, parent);
    if (!battleGUI) {
        Log::Error("The battle HUD template is missing from the configuration.");
        // An empty screen stands in, so that the calls on battleGUI from here on have an object
        // and the battle can go on without a HUD.
        battleGUI = SceneObject::Create("BattleGUI", parent)->Add<KordoScreen>();
    }
    battleGUI->OnShow();
    // The frame loop shows the overlay again once the HUD has had its first step.
    if (canvasGroup) canvasGroup->alpha = 0;
}

/// Logs the first choice that is missing.
bool IsEverythingChosen() {
    const char* missing = !config->player1Character   ? "No character selected for player 1."
                          : !config->player2Character ? "No character selected for player 2."
                          : !config->selectedStage    ? "No stage selected."
                                                      : nullptr;
    if (missing) Log::Write(Log::Level::Error, missing);
    return !missing;
}

// Uses both characters without a check, so IsEverythingChosen has to come first.
void PrepareFirstRound() {
    if (config->aiOptions.engine == AIEngine::FuzzyAI) {
        SetFuzzyAI(1, config->player1Character);
        SetFuzzyAI(2, config->player2Character);
    }
    // Life and gauge live in the character's own state, not in the fighter object, so destroying
    // the last battle does not reset them.
    for (CharacterInfo* character : {config->player1Character.get(), config->player2Character.get()}) {
        character->state.currentLifePoints = static_cast<float>(character->lifePoints);
        character->state.currentGaugePoints = 0;
    }
    config->currentRound = 1;
    config->lockInputs = true;
    ResetTimer();
    PauseTimer();
}

// The fighter hangs under gameEngine, which must exist by now and takes the fighter along when
// EndGame destroys it. Nothing is initialized yet, because InitFighters waits until both fighters
// are there.
ControlsScript* CreateFighter(std::string name) {
    SceneObject* object = SceneObject::Create(std::move(name), gameEngine);
    auto* fighter = object->Add<ControlsScript>();
    object->Add<PhysicsScript>();
    return fighter;
}

void ApplyModeOptions() {
    if (gameMode != GameMode::TrainingRoom) {
        config->debugOptions.debugMode = false;
    } else if (trainingModeSettingController) {
        trainingModeSettingController->InitSetting();
    }
}

// Goes in stages over both fighters, so that each physics script starts when the camera and both
// controls scripts are initialized.
void InitFighters() {
    cameraScript->Init();
    p1ControlsScript->Init();
    p2ControlsScript->Init();
    p1ControlsScript->Object().Get<PhysicsScript>()->Init();
    p2ControlsScript->Object().Get<PhysicsScript>()->Init();
}

void TellTheRoom() {
    if (isConnected()) SetCountDisconnect(MaxGameConnectTime);
    NetworkRoomManager::Ins().ChkRoomStatus();
    // Phases already waiting mean that the match went on before this spectator was ready, so the
    // intro is skipped to catch up. The connection is tested first, which keeps fluxCapacitor from
    // being used offline, where it can be null.
    const bool isLateSpectator = isConnected() && NetworkMgr::Ins().IsSpectator() && fluxCapacitor->HasQueuedPhases();
    if (isLateSpectator) fluxCapacitor->RequestIntroSkip();
}

}  // namespace

void StartGame(float fadeTime, bool) {
    // Online, a skip that was already asked for is left standing.
    if (fluxCapacitor && !isConnected()) fluxCapacitor->ForgetIntroSkip();
    SetEventSystemEnabled(false);
    // A fade time of 2 gives 1 second to cover the screen and 1 to uncover it, with the battle
    // swapped in between. The callback holds its own copy, as this function has returned by the
    // time it runs.
    const float halfFade = fadeTime / 2;
    CameraFade::StartAlphaFade(config->gameGUI.gameFadeColor, false, halfFade, 0, [halfFade] {
        SetEventSystemEnabled(true);
        _StartGame(halfFade);
    });
}

void _StartGame(float fadeTime) {
    CameraFade::StartAlphaFade(config->gameGUI.gameFadeColor, true, fadeTime);
    ClearLastBattle();
    ShowBattleGUI();
    gameEngine = SceneObject::Create("Game");
    cameraScript = gameEngine->Add<CameraScript>();
    // Without fighters both handles stay null from EndGame, so isIntroPlayed gives false and no
    // round can be cast.
    if (!IsEverythingChosen()) return;

    PrepareFirstRound();
    p1ControlsScript = CreateFighter("Player1");
    p2ControlsScript = CreateFighter("Player2");
    // Made outside the "Game" root, so it outlives EndGame. The search by name keeps the next
    // battle from adding a second one.
    if (!SceneObject::Find("AnimationEventManager")) {
        SceneObject::Create("AnimationEventManager")->Add<AnimationEventManager>();
    }
    ApplyModeOptions();
    SetGrayScale(true);
    InitFighters();
    PauseGame(false);
    TellTheRoom();
}

void EndGame() {
    SetTimeScale(config->gameSpeed);
    gameRunning = false;
    // CastNewRound refuses to run while this is set, so the next battle could not cast its first
    // round.
    newRoundCasted = false;
    // A camera shot that the battle was left in would go on holding the synchronized actions of the menus.
    freezePhysics = false;
    if (battleGUI && !battleGUI->IsBeingDestroyed()) HideScreen(battleGUI);
    if (gameEngine) gameEngine->Destroy();
    gameEngine = nullptr;
    // The fighters stay until the frame ends. Forgetting them now keeps a frame of several steps like any other.
    p1ControlsScript = nullptr;
    p2ControlsScript = nullptr;
    cameraScript = nullptr;
}

void RepeatBattle() {
    config->lockInputs = true;
    EndGame();
    ClearSynchronizedAction();
    // Only starts the fade. The stage script below restarts at once, while the new fighters come
    // when the screen is covered.
    StartGame(config->gameGUI.gameFadeDuration, false);
    StageController::Instance().ResetStageScriptByName("IntroScript");
    StageController::Instance().DoStart(false);
    const SceneObject* elevator = SceneObject::Find("Elevator");
    if (auto* graph = elevator ? elevator->Get<StateGraph>() : nullptr) graph->SendEvent("Re");
    // StartGame drops the skip only offline. Here it goes online too, so a skip from the last
    // battle does not carry over to the repeat.
    if (fluxCapacitor) fluxCapacitor->ForgetIntroSkip();
}

// The first move set with the stance wins. The pointer leads into the character's own list, so it
// holds only as long as that list is unchanged.
MoveSetData* GetCurrentMoveSet(CharacterInfo& character) {
    for (MoveSetData& moveSet : character.moves) {
        if (moveSet.combatStance == character.state.currentCombatStance) return &moveSet;
    }
    return nullptr;
}

bool isIntroPlayed() {
    return p1ControlsScript && p2ControlsScript && p1ControlsScript->state.introPlayed &&
           p2ControlsScript->state.introPlayed;
}

void StopShake() {
    for (ControlsScript* fighter : {p1ControlsScript.Get(), p2ControlsScript.Get()}) {
        // Only a shake in progress is touched, so calling this again changes nothing.
        if (fighter && fighter->state.shakeDensity > 0) fighter->state.shakeDensity = -1;
    }
}

void AddDynamicBone(DynamicBone* component) {
    if (component && !HasItem(DynamicBoneList, component)) DynamicBoneList.emplace_back(component);
}

}  // namespace Kordo::Driver
