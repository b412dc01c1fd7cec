/*
 * Plays a fighter by filling a queue with buttons, one entry per frame, and planning again
 * whenever it runs dry. A plan is a walk towards the opponent, a plain movement, or the inputs of
 * a random affordable move. `ScriptedController` feeds these buttons into the game in place of a
 * device, and falls back to the device when there is no fighter or the game has ended.
 */
#include "sim/fight/scripted_fighter.h"

#include "core/battle_flow.h"
#include "core/players.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_extensions.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"

namespace {

using Button = NetworkButtonPress;

// Measured along x only, in the units of the fighters' positions.
constexpr float StrikingDistance = 6;
/// How often it walks in when out of reach, and otherwise how often it enters a move.
constexpr float ApproachChance = 0.6f;
// Out of reach this makes 60% approaches, 28% moves (0.4 × 0.7) and 12% plain movements; within
// reach, 70% moves and 30% plain movements.
constexpr float MoveChance = 0.7f;
/// In frames.
constexpr int ShortestHold = 2;
constexpr int LongestHold = 24;
constexpr int ChargeHold = 60;

constexpr Button Movements[] = {
    Button::None,
    Button::Forward,
    Button::Back,
    Button::Down | Button::Back,
    Button::Down,
    Button::Up,
    Button::Up | Button::Forward,
    Button::Up | Button::Back,
};

// A diagonal is a single press in a move's data but two direction bits in a frame's input.
Button ButtonsOf(ButtonPress press) {
    switch (press) {
        case ButtonPress::DownForward: return Button::Down | Button::Forward;
        case ButtonPress::DownBack: return Button::Down | Button::Back;
        case ButtonPress::UpForward: return Button::Up | Button::Forward;
        case ButtonPress::UpBack: return Button::Up | Button::Back;
        default: return NetworkButtonPressExtensions::ToNetworkButtonPress(press);
    }
}

// Swaps the sideways direction and keeps the rest: Down with Forward becomes Down with Back.
Button Mirrored(Button buttons) {
    constexpr Button Sideways = Button::Forward | Button::Back;
    if (!HasAny(buttons, Sideways)) return buttons;
    return Without(buttons, Sideways) | (HasAny(buttons, Button::Forward) ? Button::Back : Button::Forward);
}

}  // namespace

// Mirroring happens as each frame is taken, so a plan still heads for the opponent after the two
// change sides. Each plan holds at least `ShortestHold` frames, so `front` has an entry.
NetworkButtonPress ScriptedFighter::Next(const ControlsScript& fighter) {
    if (plan.empty()) Plan(fighter);
    const Button buttons = plan.front();
    plan.pop_front();
    return fighter.state.mirror > 0 ? Mirrored(buttons) : buttons;
}

void ScriptedFighter::Plan(const ControlsScript& fighter) {
    const float distance = Math::Abs(fighter.TPosition().x - fighter.opponent->Position().x);
    // The upper bound is left out, as the index draws below need, so this gives 2 to 23 frames.
    const int frames = random.Range(ShortestHold, LongestHold);
    if (distance > StrikingDistance && random.Value() < ApproachChance) return Hold(Button::Forward, frames);
    if (random.Value() >= MoveChance) return Hold(Movements[random.Range(0, Count(Movements))], frames);
    PlanMove(fighter);
    // Releases the buttons before the next plan, and keeps the plan from staying empty when no
    // move was possible.
    Hold(Button::None, frames);
}

void ScriptedFighter::PlanMove(const ControlsScript& fighter) {
    const MoveSetScript& moveSet = fighter.MoveSet();
    std::vector<const MoveInfo*> possible;
    for (const Ref<MoveInfo>& move : moveSet.moves) {
        // Without any input in its data, a move cannot be entered by buttons.
        if (move->buttonExecution.empty() && move->buttonSequence.empty()) continue;
        if (moveSet.hasEnoughGauge(static_cast<float>(move->gaugeUsage))) possible.push_back(move.get());
    }
    if (!possible.empty()) Enter(*possible[random.Range(0, Count(possible))]);
}

void ScriptedFighter::Enter(const MoveInfo& move) {
    Button direction = Button::None;
    for (const ButtonPress press : move.buttonSequence) {
        // The plan is empty only at the first press, so only that one is held for the charge.
        const bool isCharge = move.chargeMove && plan.empty();
        // A repeated direction needs a release between, or it would be one long press. Forward
        // twice gives 2 frames Forward, 2 of nothing and 2 Forward.
        if (ButtonsOf(press) == direction) Hold(Button::None, ShortestHold);
        direction = ButtonsOf(press);
        Hold(direction, isCharge ? ChargeHold : ShortestHold);
    }
    // One time in three, a move without a direction sequence is entered crouching.
    if (move.buttonSequence.empty() && random.Range(0, 3) == 0) {
        direction = Button::Down;
        Hold(direction, ShortestHold);
    }
    // The last direction stays held while the buttons go down.
    Button buttons = direction;
    for (const ButtonPress press : move.buttonExecution) buttons |= ButtonsOf(press);
    Hold(buttons, ShortestHold);
}

void ScriptedFighter::Hold(NetworkButtonPress buttons, int frames) { plan.insert(plan.end(), frames, buttons); }

ScriptedController& ScriptedController::Install(int player, std::uint64_t seed) {
    KordoController& controller = player == 1 ? *Kordo::p1Controller : *Kordo::p2Controller;
    ScriptedController& source = *controller.Object().Add<ScriptedController>();
    source.script = ScriptedFighter(seed);
    // Must be read before `SetHumanController`, or this controller would take itself for the
    // device.
    source.device = controller.humanController();
    source.SetPlayer(player);
    controller.SetHumanController(&source);
    return source;
}

void ScriptedController::Initialize(std::vector<InputReferences*> references, int bufferSize) {
    // The device gets a copy, because the next line moves the list away.
    if (device) device->Initialize(references, bufferSize);
    AbstractInputController::Initialize(std::move(references), bufferSize);
}

void ScriptedController::DoUpdate() {
    // Online, the fighter to steer is the local player's, whichever player this controller was
    // installed for.
    const ControlsScript* fighter = Kordo::GetControlsScript(Kordo::isConnected() ? Kordo::GetLocalPlayer() : player());
    if (fighter && !Kordo::IsGameEnd) {
        const FrameInput input(script.Next(*fighter), FrameInput::NullSelectedOption);
        FluxExtensions::GetInputEvents(inputReferences, input, scripted);
    } else if (device) {
        device->SetPlayer(player());
        device->DoUpdate();
        scripted = device->currentFrameInputs;
    }
    // Comes last, so that `ReadInput` answers from the table just filled.
    AbstractInputController::DoUpdate();
}
