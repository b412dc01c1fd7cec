/// A whole online match on this machine: the real server, a lossy relay before it, and one process for each
/// participant, who goes from the main menu through the lobby and the selections to the end of the battle.
#pragma once

#include "sim/fight/stepped_fight.h"
#include "sim/online/fight_witness.h"
#include "sim/online/lossy_relay.h"

struct OnlineMatchOptions {
    /// The stage is whichever the selection offers first.
    BattleOptions battle;
    NetworkConditions network;
    /// Spectators who are in the room before the fighters are ready, and those who join during the first round.
    int spectators = 0;
    int lateSpectators = 0;
    /// Seconds for which the second fighter's program stands still in the first round.
    double stall = 0;
    /// Drawing rates, handed out in turn.
    std::vector<double> rates{60, 144, 30};
    int rounds = 3;
    float timer = 12;
    /// More than one, and the fighters choose a rematch.
    int battles = 1;
    /// Where to write every participant's dump of every frame, to look into a mismatch.
    std::string dumpFolder;

    int Participants() const { return 2 + spectators + lateSpectators; }
};

/// Nothing, with the reason in the log, when somebody did not get to the end. Must come before any launch of the game
/// in this process.
std::optional<Verdict> PlayOnlineMatch(const OnlineMatchOptions& options);
