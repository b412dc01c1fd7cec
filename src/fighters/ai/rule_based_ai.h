/// The computer opponent that follows a character's rules. Now and then it measures the fighters and has every reaction
/// rated; whenever its planned presses run out, it picks the next movement by those ratings.
/// With the random engine selected, or without usable rules, it is its base class.
#pragma once

#include <deque>

#include "fighters/ai/ai_info.h"
#include "fighters/ai/inference_system_thread.h"
#include "fighters/ai/measurements.h"
#include "fighters/ai/random_ai.h"
#include "fighters/ai/simulated_inputs.h"
#include "platform/base/event.h"

class RuleBasedAI : public RandomAI {
public:
    struct MovementInfo {
        std::string name;
        /// Empty for a change of behaviour.
        SimulatedInputs::Frames simulatedInput;
        float weight = 0;
    };

    Ref<AIInfo> GetAIInformation() const { return ai; }
    /// The rules that this round and each later one start with. Null for none.
    void SetAIInformation(Ref<AIInfo> rules);
    /// Blocks until the worker thread's evaluation is finished, which makes a run repeatable.
    void WaitForEvaluation();

    void OnCreate() override;
    using RandomAI::Initialize;
    void Initialize(std::vector<InputReferences*> references, int bufferSize = MinBufferSize) override;
    /// Collects the last evaluation, and asks for the next when it is due.
    void DoUpdate() override;
    /// Presents the next planned frame.
    void DoFixedUpdate() override;
    InputEvents ReadInput(InputReferences* reference) override;

    /// `deltaTime` is the time since the last request.
    void RequestAIUpdate(const ControlsScript& self, float deltaTime);
    std::optional<MovementInfo> ChooseMovement(ControlsScript& self, float deltaTime);
    bool ValidateReaction(AIReactionType reactionType, const ControlsScript& self) const;

protected:
    /// Prepares the presses of this battle's fighter.
    virtual void OnGameBegin();

private:
    void OnRoundBegins(int round);
    bool IsFollowingRules() const;
    void UseRules(Ref<AIInfo> rules);
    /// The asset's options under the selected difficulty's overrides.
    AIAdvancedOptions Tuning() const;
    void Plan(ControlsScript& self);
    InputTable TableOf(const SimulatedInputs::Frame& frame, float forward) const;

    void AddReactions(const ControlsScript& self, float factor, float deltaTime);
    void AddValidMoves(const ControlsScript& self, bool useBestAvailableMove);
    SimulatedInputs::Frames ChargeLeadIn(const MoveInfo& move) const;
    float HeldSeconds(ButtonPress press) const;
    void DescribeWeights(ControlsScript& self) const;
    /// Null when no weight speaks for anything.
    const MovementInfo* DrawMovement();
    void ChangeBehavior(const ControlsScript& self, std::string_view output);

    Ref<AIInfo> ai;
    /// Restored at each new round, unless behaviour persists.
    Ref<AIInfo> initialAI;
    std::unique_ptr<InferenceSystemThread> inferenceEngine;
    /// The ratings of the last finished evaluation.
    std::optional<InferenceSystem::Ratings> aiOutput;
    Measurements measurements;
    SimulatedInputs simulatedInputs;
    /// The candidates of the last choice.
    std::vector<MovementInfo> movements;
    /// The steps after the current one.
    std::deque<InputTable> planned;
    SubscriptionId gameBeginSubscription = 0;
};
