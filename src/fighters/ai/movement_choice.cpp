/// From ratings to weighted candidates, and the draw among them.

#include <fmt/core.h>

#include "core/config.h"
#include "fighters/ai/move_rater.h"
#include "fighters/ai/rule_based_ai.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "platform/base/lists.h"

namespace {

using Reaction = AIReactionType;
using Frames = SimulatedInputs::Frames;

// The order matters between equal weights, as the sort that follows is stable. PlayMove is not
// listed because each move becomes a candidate of its own.
constexpr Reaction BasicReactions[] = {
    Reaction::Crouch,   Reaction::Idle,        Reaction::JumpBack,    Reaction::JumpForward, Reaction::JumpStraight,
    Reaction::MoveBack, Reaction::MoveForward, Reaction::CrouchBlock, Reaction::JumpBlock,   Reaction::StandBlock};
/// Weights that differ by less than this share count as equal.
constexpr float WeightTolerance = 1e-6f;

// Relies on the jumps being numbered in a row, from JumpStraight to JumpBack.
bool IsJump(Reaction reaction) { return reaction >= Reaction::JumpStraight && reaction <= Reaction::JumpBack; }

}  // namespace

// Gathers the candidates in `movements`, sorts them and draws one by weight. Returns nothing while
// there is no output yet or when no candidate is valid, which differs from choosing to idle.
std::optional<RuleBasedAI::MovementInfo> RuleBasedAI::ChooseMovement(ControlsScript& self, float deltaTime) {
    if (!aiOutput) return std::nullopt;
    const AIAdvancedOptions tuning = Tuning();
    // With a compliance of 0.8, about eight decisions in ten keep only the best candidates; the
    // others draw among all of them.
    const bool takesTheBest = random.Value() < tuning.ruleCompliance;
    const bool isInCombo = self.state.currentMove && self.opControlsScript->state.currentSubState == SubStates::Stunned;

    movements.clear();
    // What attacks gain, the other reactions lose: an aggressiveness of 0.7 leaves them 0.3 of
    // their rating. During a combo the efficiency takes its place at half strength, so 0.8 leaves
    // 0.6.
    AddReactions(self, 1 - (isInCombo ? tuning.comboEfficiency / 2 : tuning.aggressiveness), deltaTime);
    // Without a rating for the random attack no move is considered at all. AddValidMoves relies on
    // this check when it reads that rating.
    if (aiOutput->contains(AIReaction::PlayMove_RandomAttack) && ValidateReaction(Reaction::PlayMove, self))
        AddValidMoves(self, takesTheBest);
    if (movements.empty()) return std::nullopt;
    std::stable_sort(movements.begin(), movements.end(),
                     [](const MovementInfo& a, const MovementInfo& b) { return a.weight > b.weight; });
    // Comes before the weaker candidates are removed, so that the debug text lists them too.
    DescribeWeights(self);

    if (takesTheBest) {
        // Candidates tied with the best survive and are drawn among. The absolute value keeps the
        // limit below a negative best weight, which would otherwise remove itself.
        const float least = movements.front().weight - Math::Abs(movements.front().weight) * WeightTolerance;
        std::erase_if(movements, [least](const MovementInfo& movement) { return movement.weight < least; });
    }
    const MovementInfo* pick = DrawMovement();
    if (!pick) {
        // Idles until about the next decision, and for at least one step: 0.25 seconds at steps of
        // 0.1 give 2 + 1 = 3.
        const int steps = Math::FloorToInt(tuning.timeBetweenDecisions / deltaTime) + 1;
        return MovementInfo{std::string(AIReaction::Idle), SimulatedInputs::Repeat({}, steps), 1};
    }
    // A change of behaviour has no inputs, which is how it is told from a movement. `pick` points
    // into `movements`, so that list must stay as it is until the copy is returned.
    if (pick->simulatedInput.empty()) ChangeBehavior(self, pick->name);
    return *pick;
}

void RuleBasedAI::AddReactions(const ControlsScript& self, float factor, float deltaTime) {
    // A direction that is still held would turn the jump's own into a motion.
    const bool isWalking = previousInputs().Get(horizontalAxis).axisRaw != 0;
    // The neutral steps go in front of jumps only, and only if the horizontal axis was in use on
    // the last step.
    const int leadIn = isWalking ? SimulatedInputs::StepsToForget(*self.myInfo, deltaTime) : 0;
    for (const Reaction reaction : BasicReactions) {
        const auto rating = aiOutput->find(OutputOf(reaction));
        if (rating == aiOutput->end() || !ValidateReaction(reaction, self)) continue;
        const Frames frames = SimulatedInputs::Repeat({}, IsJump(reaction) ? leadIn : 0) + simulatedInputs.Of(reaction);
        movements.push_back({rating->first, frames, factor * rating->second});
    }
    for (const std::string_view change : OutputsOf<AIBehavior>()) {
        // Not scaled by `factor`: a change of behaviour competes with its plain rating, whatever
        // the aggressiveness.
        if (const auto rating = aiOutput->find(change); rating != aiOutput->end())
            movements.push_back({rating->first, {}, rating->second});
    }
}

void RuleBasedAI::AddValidMoves(const ControlsScript& self, bool useBestAvailableMove) {
    // The difficulty's aggressiveness weighs only the other reactions.
    const AIAdvancedOptions& options = ai->advancedOptions;
    const MoveRater rater{*aiOutput, options,
                          *inferenceEngine->GetInputVariable(AICondition::Attacking_GaugeUsage_Self),
                          *inferenceEngine->GetInputVariable(AICondition::Attacking_Damage_Self)};
    // Marks where the moves begin, so that the steps below leave the reactions in front of them
    // alone.
    const int before = Count(movements);
    for (const auto& [move, frames] : simulatedInputs.Moves()) {
        if (!self.MoveSet().ValidateMoveExecution(*move)) continue;
        movements.push_back(
            {move->moveName, ChargeLeadIn(*move) + frames, options.aggressiveness * rater.Score(*move, self)});
    }
    const int added = Count(movements) - before;
    if (added == 0) return;

    // Many moves would outweigh the few reactions by number alone. Divided, 20 moves of weight 0.5
    // have 0.025 each and 0.5 together. When only the best counts, each move has to compare at its
    // full weight instead.
    if (!useBestAvailableMove) {
        for (MovementInfo& movement : std::span(movements).subspan(before))
            movement.weight /= static_cast<float>(added);
    }
    if (options.playRandomMoves) {
        // A copy, because the push_back below may move the list's elements. The upper bound has to
        // be exclusive, since `before + added` lies past the end.
        const MovementInfo chosen = movements[before + random.Range(0, added)];
        const float rating = aiOutput->find(AIReaction::PlayMove_RandomAttack)->second;
        movements.push_back({"Random: " + chosen.name, chosen.simulatedInput, options.aggressiveness * rating});
    }
}

Frames RuleBasedAI::ChargeLeadIn(const MoveInfo& move) const {
    if (!move.chargeMove || move.buttonSequence.empty()) return {};
    const ButtonPress charged = move.buttonSequence.front();
    // Time already spent holding the input is taken off: a charge of 1 second, held for 0.5, needs
    // 30 more frames at 60 a second.
    const float missing = move.chargeTiming - HeldSeconds(charged);
    return SimulatedInputs::Repeat(SimulatedInputs::FrameOf(charged),
                                   Math::FloorToInt(missing * static_cast<float>(Kordo::config->fps)));
}

float RuleBasedAI::HeldSeconds(ButtonPress press) const {
    const auto axis = [this](const InputReferences* reference, float sign) {
        // The reference keeps one held time for the whole axis, so the sign has to confirm the
        // direction: holding Back gives -1 * 1 and counts nothing towards a Foward charge.
        return previousInputs().Get(reference).axisRaw * sign > 0 ? reference->heldDown : 0;
    };
    // Of a diagonal only the vertical half counts.
    switch (SimulatedInputs::FrameOf(press).front()) {
        case ButtonPress::Back: return axis(horizontalAxis, -1);
        case ButtonPress::Foward: return axis(horizontalAxis, 1);
        case ButtonPress::Up: return axis(verticalAxis, 1);
        case ButtonPress::Down: return axis(verticalAxis, -1);
        default: return GetInputReference(press) ? GetInputReference(press)->heldDown : 0;
    }
}

void RuleBasedAI::DescribeWeights(ControlsScript& self) const {
    // Cleared before the debug options are checked, so no old text stays on display once they are
    // turned off.
    self.aiDebugger.clear();
    if (!Kordo::config->debugOptions.debugMode || !ai->debugMode || !ai->debug_ReactionWeight) return;
    self.aiDebugger = "-----AI Reaction Weights-----\nInstruction Set: " + ai->instructionsName + "\n";
    for (const MovementInfo& movement : movements)
        self.aiDebugger += fmt::format("{} = {}\n", movement.name, movement.weight);
}

const RuleBasedAI::MovementInfo* RuleBasedAI::DrawMovement() {
    float sum = 0;
    for (const MovementInfo& movement : movements) sum += movement.weight;
    // Nothing worth doing; ChooseMovement then idles.
    if (sum <= 0) return nullptr;

    // Each candidate owns a stretch as long as its weight. With 0.5, 0.3 and 0.2, a draw of 0.6
    // passes the first, which ends at 0.5, and falls to the second, which ends at 0.8.
    const float drawn = random.Range(0.0f, sum);
    float total = 0;
    for (const MovementInfo& movement : movements) {
        // A negative weight gets no stretch and must not shorten the running total either.
        total += std::max(movement.weight, 0.0f);
        if (drawn < total) return &movement;
    }
    // Reached when the draw lands on the very end of the range.
    return &movements.back();
}

void RuleBasedAI::ChangeBehavior(const ControlsScript& self, std::string_view output) {
    const bool wantsAny = output == AIReaction::ChangeBehaviour_Any;
    std::vector<Ref<AIInfo>> choices;
    for (const AIInstructionsSet& set : self.myInfo->aiInstructionsSet) {
        // Sets without rules are passed over, so a choice is never null.
        if (set.aiInfo && (wantsAny || OutputOf(set.behavior) == output)) choices.push_back(set.aiInfo);
    }
    // A named behaviour takes its first matching set, Any a random one, possibly the one in use.
    // Without a match the current rules stay.
    if (!choices.empty()) UseRules(choices[wantsAny ? random.Range(0, Count(choices)) : 0]);
}
