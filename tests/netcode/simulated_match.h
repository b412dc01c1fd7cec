/// An online match between processes that share one virtual clock, so that it runs flat out and the same every time.
/// It starts on the stage; `kordo-sim online` is the one that goes through the real server and the menus.
#pragma once

#include "sim/fight/stepped_fight.h"
#include "sim/online/fight_witness.h"

/// Times are seconds from the match's start.
struct SimulatedPeer {
    double framesPerSecond = 60;
    double joinTime = 0;
    /// The program does not run from the one to the other.
    double stallStart = 0;
    double stallEnd = 0;
    bool skipsIntro = false;
};

struct SimulatedMatch {
    BattleOptions battle;
    /// The two fighters, then the spectators in the order in which they join.
    std::vector<SimulatedPeer> peers;
    double seconds = 60;
    /// One way, in frames.
    int delay = 5;
    int jitter = 3;
    /// Where to write every participant's dump of every frame, to look into a mismatch.
    std::string dumpFolder;
};

/// One account for each peer; fewer when a peer failed.
std::vector<Testimony> Play(const SimulatedMatch& match);
