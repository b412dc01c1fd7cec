/// Each character's best time in the challenge, and the leaderboard that it is reported to.
#pragma once

#include <string>

struct LeaderboardData {
    /// As "mm:ss:hh".
    std::string bestScore;
    std::string leaderboardID;
};

class LeaderboardDatas {
public:
    static LeaderboardDatas& Instance();

    /// A deployment setting. Empty for an index outside the ten champions.
    std::string GetLeaderboardID(int index) const;
    /// Also makes that character the manager's `nowSelectCharacterIndex`.
    LeaderboardData GetCharacterLeaderboardData(int index) const;
    /// Saves the time, in seconds, if it beats the stored one, and reports the better of the two.
    void SetCharacterLeaderboardData(int index, float score);
};
