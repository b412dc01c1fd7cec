/*
 * Builds one fighter's debug text and writes it to the label for its side: player 1 uses
 * debugger1, any other number debugger2. The update joins status lines, combo block, current move,
 * AI text and held inputs, and the fighter's debug info flags choose what appears. The combo
 * numbers are read from the opponent, who is taking the hits, but the finished block is stored on
 * the attacking fighter so that it can outlive the combo.
 */
#include "fighters/controls/debug_overlay.h"

#include "core/overlay.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "input/input_table.h"
#include "moves/move_info.h"
#include "platform/ui/gui.h"

namespace {

std::string StatusLines(const ControlsScript& fighter) {
    const CharacterDebugInfo& shown = fighter.debugInfo();
    const ControlsState& state = fighter.state;
    const Vector3 position = fighter.TPosition();
    std::string text;
    // The g format drops trailing zeros, so 950.0 reads 950 and 12.5 stays 12.5.
    if (shown.lifePoints) text += fmt::format("Life Points: {:g}\n", fighter.myInfo->state.currentLifePoints);
    if (shown.position) text += fmt::format("Position: ({:.1f}, {:.1f}, {:.1f})\n", position.x, position.y, position.z);
    if (shown.currentState) text += fmt::format("State: {}\n", Name(state.currentState));
    if (shown.currentSubState) text += fmt::format("Sub State: {}\n", Name(state.currentSubState));
    if (shown.stunTime && state.stunTime > 0) text += fmt::format("Stun Time: {:.2f}\n", state.stunTime);
    return text;
}

std::string ComboLines(const ControlsState& victim, const CharacterDebugInfo& shown) {
    // The heading is written even when both combo flags are off.
    std::string text = "Current Combo\n";
    if (shown.comboHits) text += fmt::format("- Total Hits: {}\n", victim.comboHits);
    if (shown.comboDamage) {
        text += fmt::format("- Total Damage: {:g}\n- Hit Damage: {:g}\n", victim.comboDamage, victim.comboHitDamage);
    }
    return text;
}

std::string HeldInputLines(const InputTable& inputs) {
    std::string text;
    for (const auto& [reference, events] : inputs) {
        // Inputs that are not held leave no line, so the list is empty while nothing is pressed.
        if (reference->heldDown > 0)
            text += fmt::format("{} - {:.2f}\n", reference->inputButtonName, reference->heldDown);
    }
    return text;
}

}  // namespace

void UpdateDebugOverlay(ControlsScript& fighter, const InputTable& inputs) {
    const auto& label = fighter.playerNum == 1 ? Kordo::debugger1 : Kordo::debugger2;
    if (!label || !Rules().debugOptions.debugMode) return;
    // Cleared before the training check, so turning the debugger off in debug mode leaves an empty
    // label and not the last text.
    label->text.clear();
    if (!Rules().debugOptions.trainingModeDebugger) return;

    const CharacterDebugInfo& shown = fighter.debugInfo();
    const ControlsState& victim = fighter.opControlsScript->state;
    // The last combo stays up until the next one starts.
    if (victim.comboHits > 0) fighter.ComboHitsInfo = ComboLines(victim, shown);
    std::string text = StatusLines(fighter) + fighter.ComboHitsInfo;
    if (const MoveInfo* move = fighter.state.currentMove.get(); move && shown.currentMove) {
        text += fmt::format("Move: {} ({}/{}) \n", move->name, move->state.currentFrame, move->totalFrames);
    }
    if (shown.aiWeightList) text += fighter.aiDebugger;
    if (shown.inputs) text += HeldInputLines(inputs);
    label->text = std::move(text);
}
