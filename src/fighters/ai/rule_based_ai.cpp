/*
 * Turns a character's rules into planned presses on two clocks. `DoUpdate` picks up finished
 * ratings and, when a decision is due, measures the fighters and requests the next evaluation, on
 * a worker thread or at once. `DoFixedUpdate` plays one planned frame per step and calls `Plan`
 * when the queue is empty. `UseRules` replaces the rules together with their engine and starts the
 * controller afresh. An engine exists only while `ai` is set, which lets the code behind
 * `IsFollowingRules` use `ai` without a null test.
 */
#include "fighters/ai/rule_based_ai.h"

#include "core/ai_settings.h"
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_events.h"
#include "core/match_state.h"
#include "fighters/character_info.h"
#include "fighters/controls_script.h"
#include "fighters/physics_script.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

void RuleBasedAI::OnCreate() { Kordo::OnRoundBegins.Subscribe(this, &RuleBasedAI::OnRoundBegins); }

void RuleBasedAI::Initialize(std::vector<InputReferences*> references, int bufferSize) {
    // Planned tables are filled per input reference, so frames made for the former references are
    // dropped.
    planned.clear();
    RandomAI::Initialize(std::move(references), bufferSize);
}

void RuleBasedAI::SetAIInformation(Ref<AIInfo> rules) {
    // Forgotten here so that the next `DoFixedUpdate` records the new rules as the ones to return
    // to.
    initialAI = nullptr;
    UseRules(std::move(rules));
    // In a running game the begin event has already passed, so the presses are prepared directly.
    if (Kordo::gameRunning) OnGameBegin();
}

void RuleBasedAI::UseRules(Ref<AIInfo> rules) {
    ai = std::move(rules);
    if (!ai) {
        inferenceEngine = nullptr;
    } else if (std::optional<InferenceSystem> system = ai->GenerateInferenceSystem()) {
        const float defaultValue = ai->GetDesirabilityScore(ai->advancedOptions.defaultDesirability);
        inferenceEngine = std::make_unique<InferenceSystemThread>(std::move(*system), defaultValue);
    } else {
        return;
    }
    // The former subscription goes first; otherwise each change of rules would add another call of
    // `OnGameBegin`.
    Kordo::OnGameBegin.Unsubscribe(gameBeginSubscription);
    gameBeginSubscription = Kordo::OnGameBegin.Subscribe(this, [this](const auto&...) { OnGameBegin(); });
    // Passing the same references again empties the plan and resets the decision time, so nothing
    // decided under the former rules is played on.
    Initialize(inputReferences);
}

void RuleBasedAI::OnRoundBegins(int round) {
    if (round > 1 && !Kordo::config->aiOptions.persistentBehavior && initialAI) UseRules(initialAI);
}

void RuleBasedAI::OnGameBegin() {
    // Emptied before the checks, so that an early return leaves no presses of a former fighter
    // behind.
    simulatedInputs = {};
    const ControlsScript* self = Kordo::GetControlsScript(player());
    if (!self || !self->myInfo) return;
    if (!ai) return Log::Error("AI Instruction file for character '{}' not found!", self->myInfo->characterName);
    simulatedInputs = SimulatedInputs(*self->myInfo, Tuning());
}

void RuleBasedAI::WaitForEvaluation() {
    if (inferenceEngine) inferenceEngine->Wait();
}

bool RuleBasedAI::IsFollowingRules() const { return inferenceEngine && Kordo::GetAIEngine() == AIEngine::FuzzyAI; }

// Works on a copy, so the difficulty never changes the rules asset. Only fields whose override
// flag is set are replaced. Needs `ai` to be set.
AIAdvancedOptions RuleBasedAI::Tuning() const {
    AIAdvancedOptions options = ai->advancedOptions;
    const Ref<AIDifficultySettings> level = Kordo::GetAIDifficulty();
    if (!level) return options;
    if (level->overrideTimeBetweenDecisions) options.timeBetweenDecisions = level->timeBetweenDecisions;
    if (level->overrideTimeBetweenActions) options.timeBetweenActions = level->timeBetweenActions;
    if (level->overrideAggressiveness) options.aggressiveness = level->aggressiveness;
    if (level->overrideRuleCompliance) options.ruleCompliance = level->ruleCompliance;
    if (level->overrideComboEfficiency) options.comboEfficiency = level->comboEfficiency;
    return options;
}

void RuleBasedAI::DoUpdate() {
    if (!IsFollowingRules()) return RandomAI::DoUpdate();
    const ControlsScript* self = Fighter();
    // While the worker is still busy, the former ratings stay in `aiOutput` and no second request
    // is made.
    if (!self || !inferenceEngine->Done()) return;
    aiOutput = inferenceEngine->Output();

    const float now = Time::Real();
    // After `Initialize` the last decision lies at minus infinity, so the elapsed time is infinite
    // and the first request goes out at once.
    const float elapsed = now - timeLastDecision;
    if (elapsed <= 0 || elapsed <= Tuning().timeBetweenDecisions) return;
    timeLastDecision = now;
    RequestAIUpdate(*self, elapsed);
}

// Requests only the outputs that the fighter could act on now: the move filters if a move may be
// played, each valid reaction, and the behaviour changes in any case. `self` must have an
// opponent.
void RuleBasedAI::RequestAIUpdate(const ControlsScript& self, float deltaTime) {
    inferenceEngine->SetInputs(measurements.Take(self, *self.opControlsScript, deltaTime));

    InferenceSystemThread::Outputs outputs;
    if (ValidateReaction(AIReactionType::PlayMove, self))
        outputs = MoveFilterOutputs(ai->advancedOptions.reactionParameters);
    for (const AIReactionType type : EnumValues<AIReactionType>()) {
        // Changes of behaviour are requested one by one in the loop below, not as a reaction type.
        if (type != AIReactionType::ChangeBehavior && ValidateReaction(type, self)) outputs.push_back(OutputOf(type));
    }
    for (const std::string_view change : OutputsOf<AIBehavior>()) outputs.push_back(change);

    // The asynchronous result is collected by a later `DoUpdate`; the synchronous one is ready for
    // the next choice right away.
    if (Kordo::config->aiOptions.multiCoreSupport) return inferenceEngine->AsyncCalculateOutputs(std::move(outputs));
    inferenceEngine->SyncCalculateOutputs(std::move(outputs));
    aiOutput = inferenceEngine->Output();
}

// The order of the checks matters. Idling is valid in any state, and taking off rules out
// everything else, even a change of behaviour. Being down, stunned or locked only concerns
// reactions that press something.
bool RuleBasedAI::ValidateReaction(AIReactionType reactionType, const ControlsScript& self) const {
    if (reactionType == AIReactionType::Idle) return true;
    if (self.Physics().state.isTakingOff) return false;
    // Relies on the order of the enumeration: the types that press something must come before
    // `ChangeBehavior`.
    if (reactionType >= AIReactionType::ChangeBehavior) return true;

    const GlobalInfo& config = *Kordo::config;
    const AIReactionParameters& allowed = ai->advancedOptions.reactionParameters;
    const ControlsState& own = self.state;
    const ControlsState& other = self.opControlsScript->state;
    if (!allowed.inputWhenDown && own.currentState == PossibleStates::Down) return false;
    if (!allowed.inputWhenStunned && own.currentSubState == SubStates::Stunned) return false;
    if (config.lockInputs && !config.roundOptions.allowMovement) return false;

    const bool isFree = !own.currentMove && !own.storedMove;
    const bool mayBlock =
        isFree && (other.currentSubState != SubStates::Stunned || !allowed.stopBlockingWhenEnemyIsStunned);
    switch (reactionType) {
        case AIReactionType::JumpStraight:
        case AIReactionType::JumpForward:
        case AIReactionType::JumpBack:
            // With `multiJumps` at 2, a jump is valid after 0 or 1 air jumps and refused after 2.
            return isFree && self.Physics().state.currentAirJumps < self.myInfo->physics.multiJumps;
        case AIReactionType::CrouchBlock:
        case AIReactionType::StandBlock: return mayBlock && !IsJumping(self);
        case AIReactionType::JumpBlock: return mayBlock && IsJumping(self) && config.blockOptions.allowAirBlock;
        case AIReactionType::PlayMove:
            // `isFree` is not asked for here, so a move can be valid while another one is still
            // running.
            return allowed.inputWhenBlocking && !config.lockMovements &&
                   (other.currentState != PossibleStates::Down || allowed.attackWhenEnemyIsDown) &&
                   (other.currentSubState != SubStates::Blocking || allowed.attackWhenEnemyIsBlocking);
        default: return isFree && !IsJumping(self);
    }
}

void RuleBasedAI::DoFixedUpdate() {
    // Done before the engine check, so the starting rules are recorded under the random engine
    // too. Later changes do not overwrite them.
    if (!initialAI) initialAI = ai;
    if (!IsFollowingRules()) return RandomAI::DoFixedUpdate();
    ControlsScript* self = Fighter();
    if (!self) return;
    // Must come before the new frame is stored, or both steps would be equal and a fresh press
    // could not be told from a held one.
    previousInputs() = inputs();
    // `Plan` queues at least one frame, which `front()` below depends on.
    if (planned.empty()) Plan(*self);
    inputs() = std::move(planned.front());
    planned.pop_front();
}

void RuleBasedAI::Plan(ControlsScript& self) {
    SimulatedInputs::Frames frames = ChooseMovement(self, Time::FixedStep()).value_or(MovementInfo()).simulatedInput;
    // No choice, or a movement without presses, becomes one neutral step; the next step then
    // chooses again.
    if (frames.empty()) frames.emplace_back();
    // The direction is fixed when the plan is made. If the fighters swap sides halfway, the
    // remaining frames keep pressing the same way.
    for (const SimulatedInputs::Frame& frame : frames) planned.push_back(TableOf(frame, DirectionOfOpponent(self)));
}

// Each reference gets an entry, the default one if nothing in the frame matches it. On an axis the
// last matching press wins: Up followed by Down gives -1. With `forward` at -1, a back press gives
// 1.
InputTable RuleBasedAI::TableOf(const SimulatedInputs::Frame& frame, float forward) const {
    InputTable table;
    for (InputReferences* reference : inputReferences) {
        const bool isVertical = reference->inputType == InputType::VerticalAxis;
        const bool isHorizontal = reference->inputType == InputType::HorizontalAxis;
        InputEvents events;
        for (const ButtonPress press : frame) {
            if (isVertical && press == ButtonPress::Up) events = InputEvents(1.0f);
            if (isVertical && press == ButtonPress::Down) events = InputEvents(-1.0f);
            if (isHorizontal && press == ButtonPress::Foward) events = InputEvents(forward);
            if (isHorizontal && press == ButtonPress::Back) events = InputEvents(-forward);
            if (!reference->IsAxis() && press == reference->engineRelatedButton) events = InputEvents(true);
        }
        table.Set(reference, events);
    }
    return table;
}

InputEvents RuleBasedAI::ReadInput(InputReferences* reference) {
    return Kordo::GetAIEngine() == AIEngine::FuzzyAI ? inputs().Get(reference) : RandomAI::ReadInput(reference);
}
