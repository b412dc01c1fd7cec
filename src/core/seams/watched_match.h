/// What a fighter takes over from the room when a spectator joins a match that is under way, without depending on the
/// room. Online installs it at start-up; until then the room has kept nothing.
#pragma once

class WatchedMatch {
public:
    /// The gauge points and rounds won that the room kept for that fighter (1 or 2) when the spectator joined, or false
    /// when it kept none. The gauge is taken once: the next round goes on from the fighter's own.
    virtual bool TakeKeptStanding(int playerNum, float& gaugePoints, int& roundsWon) = 0;

protected:
    WatchedMatch() = default;
    ~WatchedMatch() = default;
    WatchedMatch(const WatchedMatch&) = default;
    WatchedMatch& operator=(const WatchedMatch&) = default;
};

namespace Kordo {

WatchedMatch& Watched();
/// The room's answers stay installed for the rest of the run.
void InstallWatchedMatch(WatchedMatch& match);

}  // namespace Kordo
