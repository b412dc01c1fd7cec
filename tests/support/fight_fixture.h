/// A fixture for tests of a real fight: the whole game, started straight into a battle and played from the keyboard.
///
/// A script is a list of inputs, one frame each: "2 3 6L", "4*40 6H", "5*10 LM". The digit is the direction as on a
/// number pad, for a fighter who faces right whichever way it really faces: 6 forward, 4 back, 2 down, 8 up, 5 none.
/// The letters are Light, Medium, Heavy, Throw and Start, and "*n" holds the input for n frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "sim/game_driver.h"

struct FightSetup {
    /// Indices into the configured characters and stages.
    int p1 = 0;
    int p2 = 1;
    int stage = 1;
    bool training = false;
    /// More deployment settings, each as "key=value".
    std::vector<std::string> settings;
    bool drawn = false;
};

/// The game keeps process-wide state, so a test starts one fight; Reset separates the cases of a table.
class FightTest : public testing::Test {
protected:
    /// Runs until the fighters exist, before their first step.
    void Launch(const FightSetup& setup = {});
    /// Launches, skips the intros and runs until the fighters are free to move.
    void Start(const FightSetup& setup = {});
    /// Lets go of every key, waits until both fighters idle, and gives them full life, no gauge and no rage.
    void Reset(float p1X = -1.5f, float p2X = 1.5f);
    /// Stands the fighters there, facing each other.
    static void Place(float p1X, float p2X);

    /// Plays both scripts side by side. A side that has a script lets go when it ends; the other keeps its keys.
    void Play(std::string_view p1Script, std::string_view p2Script = {});
    void PlayAs(int player, std::string_view script) { player == 1 ? Play(script) : Play({}, script); }
    /// Holds one input until further notice, and runs no frame.
    static void Hold(int player, std::string_view input);
    void Step(int frames = 1) { game->RunFrames(frames); }
    /// False when it had not come true after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int frames = 600);

    static ControlsScript& Fighter(int player) { return *Kordo::GetControlsScript(player); }
    static ControlsScript& P1() { return Fighter(1); }
    static ControlsScript& P2() { return Fighter(2); }
    static float& Life(int player) { return Fighter(player).myInfo->state.currentLifePoints; }
    static float& Gauge(int player) { return Fighter(player).myInfo->state.currentGaugePoints; }
    static float& Rage(int player) { return Fighter(player).myInfo->state.currentRagePower; }
    static float DamageTaken(int player);
    /// Empty without a running move.
    static std::string MoveName(int player);
    static std::string Animation(int player);
    /// Standing on the floor with nothing to do.
    static bool IsIdle(int player);
    /// The round is on, and the fighters obey their players.
    static bool IsFighting();

    /// Alerts so far, each as "text" or, when it concerns a player, "text:1".
    std::vector<std::string> alerts;
    /// The moves that each player has started, by name.
    std::vector<std::string> movesPlayed[2];
    std::optional<GameDriver> game;

private:
    void NoteStartedMoves();

    Ref<MoveInfo> lastMoves[2];
    Tracked listener;
};
