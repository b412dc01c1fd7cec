/*
 * Launches a battle from command-line options and then lets the caller step it frame by frame.
 * `BattleOptions` becomes driver settings, `RunToFirstRound` checks the choices and runs until the
 * fight is on, and `SteppedFight` then stops the loop's own updates. After that the caller gives
 * both players' inputs to `Apply` and calls `Settle` for frames it has finished with. The state
 * lives in the game's globals, so these steps act on the one running battle.
 */
#include "sim/fight/stepped_fight.h"

#include <CLI/CLI.hpp>

#include "core/battle_flow.h"
#include "core/config/global_info.h"
#include "fighters/controls_script.h"
#include "game/loading/a_bundle.h"
#include "netcode/flux_capacitor.h"
#include "netcode/loop/online_round.h"
#include "platform/base/command_line_mistakes.h"
#include "platform/base/lists.h"
#include "platform/base/value_checks.h"
#include "platform/render/window.h"
#include "platform/scene/main_loop.h"
#include "sim/commands.h"

void BattleOptions::Declare(CLI::App& command) {
    // Only negative numbers are refused here. The upper limits depend on the roster, which
    // `RunToFirstRound` loads after the launch.
    command.add_option("--p1", p1, "Player 1's character, by its index in the roster")->check(WholeNumber(0));
    command.add_option("--p2", p2, "Player 2's character")->check(WholeNumber(0));
    command.add_option("--stage", stage, "The stage's index; the random entry draws one")->check(WholeNumber(0));
    AddDriverOptions(command, driver);
}

// Works on a copy, so the options can be launched again. The order is the battle's choices, then
// the caller's settings, then those from --set: with "debug.rounds=999" passed in, that one stands
// after "debug.stage" and before the user's own.
DriverOptions BattleOptions::Launch(std::vector<std::string> settings) const {
    DriverOptions options = driver;
    settings.insert(settings.begin(), {"debug.start=versus", fmt::format("debug.p1={}", p1),
                                       fmt::format("debug.p2={}", p2), fmt::format("debug.stage={}", stage)});
    options.settings.insert(options.settings.begin(), settings.begin(), settings.end());
    return options;
}

bool RunToFirstRound(GameDriver& driver) {
    const bool hasStarted = driver.RunUntil([] {
        // Tested again at each check, since player 1's fighter appears only some time after the
        // launch.
        if (Kordo::p1ControlsScript && Kordo::IsGameEnd) Kordo::fluxCapacitor->IsSkipIntro = true;
        return !Kordo::IsGameEnd;
    });
    if (!hasStarted) Log::Error("The battle did not start");
    return hasStarted;
}

// `reportsBadOptions` silences only the messages about the roster and the indexes; the result is
// false either way.
bool RunToFirstRound(GameDriver& driver, const BattleOptions& battle, bool reportsBadOptions) {
    const Ref<GlobalInfo> roster = ABundle::LoadAtOnce<GlobalInfo>(ABundleVal::GlobalInfoName);
    if (!roster) {
        if (reportsBadOptions) {
            Log::Error("The configuration bundle {} is missing or damaged.",
                       ABundleVal::PathOf(ABundleVal::GlobalInfoName));
        }
        return false;
    }
    // With 12 fighters, index 12 is refused and the message names the range 0 to 11.
    const auto check = [&](std::string_view option, int index, const auto& list, std::string_view what) {
        if (HasIndex(list, index)) return true;
        if (reportsBadOptions) {
            RefuseCommandLine("kordo-sim", OptionProblem(option, std::to_string(index),
                                                         fmt::format("{} from 0 to {}", what, Count(list) - 1)));
        }
        return false;
    };
    // Stops at the first bad choice, so one mistake is reported at a time, and the battle runs on
    // only when all three fit.
    return check("--p1", battle.p1, roster->characters, "a fighter") &&
           check("--p2", battle.p2, roster->characters, "a fighter") &&
           check("--stage", battle.stage, roster->stages, "a stage") && RunToFirstRound(driver);
}

// Both fighters choose from the same state, before either input is applied.
InputPair ScriptedPair::Next() {
    return {scripts[0].Next(*Kordo::p1ControlsScript), scripts[1].Next(*Kordo::p2ControlsScript)};
}

SteppedFight::SteppedFight(const BattleOptions& options, bool reportsBadOptions)
    : driver(options.Launch({"debug.rounds=999"})) {
    // A constructor has no result to return, so a battle that cannot start ends the program.
    if (!RunToFirstRound(driver, options, reportsBadOptions)) std::exit(EXIT_FAILURE);
    // Set only now, because reaching the first round needs the loop to run by itself.
    Kordo::fluxCapacitor->IsStopAllUpdate = true;
    // An off-screen window draws only when it is asked to.
    if (options.driver.drawn) MainLoop::OnDraw.Subscribe([] { Window::Capture(); });
    Restart();
}

void SteppedFight::Restart() {
    Kordo::fluxCapacitor->InitCurrentFrame();
    OnlineRound::Cast();
    FillGauges();
}

// A full gauge lets `ScriptedFighter` choose costly moves from the first frame.
void SteppedFight::FillGauges() {
    for (const int player : {1, 2}) {
        CharacterInfo& character = *Kordo::GetControlsScript(player)->myInfo;
        character.state.currentGaugePoints = static_cast<float>(character.maxGaugePoints);
    }
}

// Both inputs must be stored as confirmed before the frame is applied. Their time comes from the
// frame number and not from a clock, so a repeated frame gets the same time.
void SteppedFight::Apply(std::int64_t frame, const InputPair& inputs) {
    FluxCapacitor& loop = *Kordo::fluxCapacitor;
    for (const int player : {1, 2}) {
        FrameInput input(inputs[player - 1], FrameInput::NullSelectedOption);
        input.time = OnlineFrameTime(frame);
        loop.PlayerManager.TrySetConfirmedInput(player, frame, input);
    }
    loop.ApplyInputs(frame);
}

// Drops both players' stored inputs up to this frame, so the buffers need not grow with the fight,
// and then lets the driver run.
void SteppedFight::Settle(std::int64_t frame) {
    FluxPlayerManager& players = Kordo::fluxCapacitor->PlayerManager;
    players.player1.inputBuffer.RemoveInputsUntilFrame(frame);
    players.player2.inputBuffer.RemoveInputsUntilFrame(frame);
    driver.RunFrames();
}
