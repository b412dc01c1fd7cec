/*
 * Works out in advance what a computer fighter holds in each step of 1/fps seconds. The
 * constructor fills the reactions first, then the blocks, then the moves. That order matters,
 * because assigning the map replaces all of it, and a crouching move takes its lead-in from the
 * Crouch entry. Durations in seconds are rounded down to whole steps.
 */
#include "fighters/ai/simulated_inputs.h"

#include "core/config.h"
#include "fighters/character_info.h"
#include "moves/move_info.h"

namespace {

using Press = ButtonPress;
using Reaction = AIReactionType;

int StepsIn(float seconds) { return Math::FloorToInt(seconds * static_cast<float>(Kordo::config->fps)); }

/// What is held to guard. With no guard in the game, the fighter backs away instead.
SimulatedInputs::Frame BlockFrame(BlockType type) {
    if (type == BlockType::AutoBlock) return {};
    if (type < BlockType::HoldButton1) return {Press::Back};
    // Buttons are matched by offset, so the values from HoldButton1 on must keep the same order as
    // those from Button1 on.
    return {static_cast<Press>(static_cast<int>(Press::Button1) + static_cast<int>(type) -
                               static_cast<int>(BlockType::HoldButton1))};
}

// A move that is also allowed from another state does not count and gets no crouch before it.
bool IsCrouchingMove(const MoveInfo& move) {
    const auto& states = move.selfConditions.possibleMoveStates;
    return states.size() == 1 && states[0].possibleState == PossibleStates::Crouch;
}

}  // namespace

SimulatedInputs::SimulatedInputs(const CharacterInfo& character, const AIAdvancedOptions& options) {
    const int length = StepsIn(options.movementDuration);
    // Follows the diagonal jumps, so that their sideways press does not count towards the next
    // motion.
    const Frames pause = Repeat({}, StepsToForget(character, 1 / static_cast<float>(Kordo::config->fps)));
    reactions = {
        {Reaction::Idle, Repeat({}, length)},
        {Reaction::MoveForward, Repeat({Press::Foward}, length)},
        {Reaction::MoveBack, Repeat({Press::Back}, length)},
        {Reaction::Crouch, Repeat({Press::Down}, length)},
        {Reaction::JumpStraight, Repeat({Press::Up}, 1)},
        {Reaction::JumpForward, Repeat({Press::Foward}, 1) + Repeat({Press::Up}, 1) + pause},
        {Reaction::JumpBack, Repeat({Press::Back}, 1) + Repeat({Press::Up}, 1) + pause},
    };
    AddBlocks(length);
    for (const auto& moveSet : character.moves) {
        for (const Ref<MoveInfo>& move : moveSet.attackMoves) {
            if (move) moves.push_back({move, FramesOf(*move, options)});
        }
    }
}

void SimulatedInputs::AddBlocks(int length) {
    Frame block = BlockFrame(Kordo::config->blockOptions.blockType);
    reactions[Reaction::StandBlock] = reactions[Reaction::JumpBlock] = Repeat(block, length);
    // Under AutoBlock the frame is empty until here, so the standing guard is neutral steps and
    // the crouching one is Down alone.
    block.insert(block.begin(), Press::Down);
    reactions[Reaction::CrouchBlock] = Repeat(block, length);
}

SimulatedInputs::Frames SimulatedInputs::FramesOf(const MoveInfo& move, const AIAdvancedOptions& options) const {
    // Two presses with an interval of 1, then the execution and 0.25 seconds between actions at 60
    // fps, take 2 * (1 + 1) + 1 + 15 = 20 steps. A crouching move adds the length of Crouch.
    Frames frames;
    for (const Press press : move.buttonSequence)
        frames = frames + Repeat(FrameOf(press), 1) + Repeat({}, options.buttonSequenceInterval);
    Frame execution = move.buttonExecution;
    if (IsCrouchingMove(move)) {
        frames = frames + Of(Reaction::Crouch);
        execution.push_back(Press::Down);
    }
    return frames + Repeat(execution, 1) + Repeat({}, StepsIn(options.timeBetweenActions));
}

SimulatedInputs::Frames SimulatedInputs::Of(AIReactionType reaction) const {
    const auto found = reactions.find(reaction);
    return found == reactions.end() ? Frames() : found->second;
}

SimulatedInputs::Frame SimulatedInputs::FrameOf(ButtonPress press) {
    switch (press) {
        case Press::DownForward: return {Press::Down, Press::Foward};
        case Press::UpForward: return {Press::Up, Press::Foward};
        case Press::UpBack: return {Press::Up, Press::Back};
        case Press::DownBack: return {Press::Down, Press::Back};
        default: return {press};
    }
}

int SimulatedInputs::StepsToForget(const CharacterInfo& character, float stepLength) {
    // The extra step carries the pause past the longer of the two windows. A timing of 0.31
    // seconds at 60 steps per second gives 18 + 1 = 19, but a plinkingDelay of 20 makes it 21.
    return std::max(Kordo::config->plinkingDelay, Math::FloorToInt(character.executionTiming / stepLength)) + 1;
}
