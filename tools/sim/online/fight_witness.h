/// Notes what one participant of an online match saw, and compares the accounts of all.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/base/handle.h"

struct Testimony {
    /// By battle and round, the state's hash after each confirmed frame up to the round's end.
    std::map<std::string, std::vector<std::uint64_t>> rounds;
    int rollbacks = 0;
    /// Sounds that one frame started more than once.
    int doubledSounds = 0;
    /// How often a round was announced to be over, and how many rounds really ended.
    int endingsShown = 0;
    int roundsEnded = 0;
    /// What the confirmed frames had in them: the names of moves, and words such as "projectile" and "buff".
    std::set<std::string> sights;

    std::string ToText() const;
    static Testimony FromText(const std::string& text);
};

struct Verdict {
    /// Frames that both fighters confirmed.
    int frames = 0;
    int rollbacks = 0;
    /// Frames on which anybody disagrees with the first fighter, and anything shown or sounded twice.
    int mismatches = 0;
    /// For each participant, on how many frames it could be compared with the first.
    std::vector<int> framesCompared;
    /// One line for each participant who disagrees.
    std::vector<std::string> complaints;
};

/// The fighters' accounts come first.
Verdict Compare(const std::vector<Testimony>& testimonies);

class FightWitness : public Tracked {
public:
    /// With a prefix, the dump of each frame also goes into a file whose path starts so.
    explicit FightWitness(std::string dumpPrefix = {});

    Testimony Testify() const;

private:
    void OnFightFrame(std::int64_t frame);
    void NoteSights(bool isRoundStart);

    const std::string dumpPrefix;
    Testimony testimony;
    /// Empty between rounds.
    std::string round;
    std::set<std::pair<std::int64_t, std::string>> soundsOfRound;
};
