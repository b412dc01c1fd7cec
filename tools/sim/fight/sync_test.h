/// Checks that snapshots are complete. One fight is played straight, in a process of its own. Another plays some wrong
/// frames before each right one and undoes them. After every frame the two must have the same state dump.
#pragma once

#include <functional>
#include <optional>
#include <set>

#include "sim/fight/stepped_fight.h"

struct SyncTestOptions {
    BattleOptions battle;
    int frames = 3000;
    /// The most wrong frames in a row.
    int depth = 8;
    /// Runs after each restore; a test of this test does its damage here.
    std::function<void()> afterRestore;
};

struct SyncTestResult {
    /// The frame and field at which the runs parted.
    std::optional<std::string> difference;
    int rollbacks = 0;
    /// What the right frames had in them.
    std::set<std::string> moves;
    int hits = 0;
};

/// Launches the game, so it must come before any other launch in this process.
SyncTestResult RunSyncTest(const SyncTestOptions& options);
