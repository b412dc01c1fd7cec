/// The presses, step by step, with which one computer fighter performs each reaction and each of its moves.
#pragma once

#include <map>
#include <vector>

#include "fighters/ai/rules/ai_reaction.h"

class CharacterInfo;

class SimulatedInputs {
public:
    /// What is held in one step.
    using Frame = std::vector<ButtonPress>;
    using Frames = std::vector<Frame>;

    struct Move {
        Ref<MoveInfo> move;
        Frames simulatedInputs;
    };

    SimulatedInputs() = default;
    /// `options` has the difficulty's overrides applied.
    SimulatedInputs(const CharacterInfo& character, const AIAdvancedOptions& options);

    /// None for PlayMove and ChangeBehavior.
    Frames Of(AIReactionType reaction) const;
    /// The attacks of all stances, in authored order.
    const std::vector<Move>& Moves() const { return moves; }

    /// Empty for a count of 0 or less.
    static Frames Repeat(const Frame& frame, int frames) { return Frames(std::max(frames, 0), frame); }
    /// A diagonal is two presses.
    static Frame FrameOf(ButtonPress press);
    /// How many neutral steps make the fighter forget a half-entered motion.
    static int StepsToForget(const CharacterInfo& character, float stepLength);

private:
    void AddBlocks(int length);
    Frames FramesOf(const MoveInfo& move, const AIAdvancedOptions& options) const;

    std::map<AIReactionType, Frames> reactions;
    std::vector<Move> moves;
};

inline SimulatedInputs::Frames operator+(SimulatedInputs::Frames first, const SimulatedInputs::Frames& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
