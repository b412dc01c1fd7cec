/*
 * Compares the presence of the battle HUD and the pause state with the last step's values, and
 * calls `ShowBattleControls` only on a change or when the game ends.
 */
#include "input/input_touch_controller_bridge.h"

#include "core/battle_flow.h"
#include "core/game_time.h"
#include "core/match_events.h"

void InputTouchControllerBridge::DoFixedUpdate() {
    const bool hasHud = Kordo::battleGUI != nullptr;
    const bool paused = Kordo::isPaused();
    // A HUD that appears during a pause leaves the controls hidden; one that goes away hides them
    // without animation.
    if (hasHud != prevBattleGUI) {
        ShowBattleControls(hasHud && !paused, hasHud);
    } else if (hasHud && paused != prevGamePaused) {
        ShowBattleControls(!paused, true);
    }
    prevBattleGUI = hasHud;
    prevGamePaused = paused;
}

void InputTouchControllerBridge::OnEnable() {
    Kordo::OnGameEnds.Subscribe(this, [this](auto&&...) { ShowBattleControls(false, false); });
    // Starting from "no HUD" makes the first step with a HUD count as a change, even if the battle
    // was already on.
    prevBattleGUI = prevGamePaused = false;
    Init();
}

void InputTouchControllerBridge::OnDisable() { Kordo::OnGameEnds.Unsubscribe(this); }
