/// A player for tests, who keeps a fight busy: it closes in, jumps, guards, and enters the inputs of its fighter's
/// moves at random. Unlike the computer opponent it aims to use everything, not to win.
#pragma once

#include <deque>

#include "input/abstract_input_controller.h"
#include "netcode/frame_input.h"
#include "platform/math/random.h"

class ControlsScript;
class MoveInfo;

class ScriptedFighter {
public:
    explicit ScriptedFighter(std::uint64_t seed) : random(seed) {}

    /// The buttons of the next frame.
    NetworkButtonPress Next(const ControlsScript& fighter);

private:
    void Plan(const ControlsScript& fighter);
    void PlanMove(const ControlsScript& fighter);
    void Enter(const MoveInfo& move);
    void Hold(NetworkButtonPress buttons, int frames);

    Random random;
    /// Forward means towards the opponent here.
    std::deque<NetworkButtonPress> plan;
};

/// Takes the place of a human's device while a round is on, and passes that device through at other times.
class ScriptedController : public AbstractInputController {
public:
    /// Becomes the human source of that player's offline controller, which an online match borrows from player 1.
    static ScriptedController& Install(int player, std::uint64_t seed);

    void Initialize(std::vector<InputReferences*> references, int bufferSize) override;
    void DoUpdate() override;
    InputEvents ReadInput(InputReferences* reference) override { return scripted.Get(reference); }

private:
    ScriptedFighter script{0};
    Handle<AbstractInputController> device;
    InputTable scripted;
};
