/// Turns what the player does into achievements.
#pragma once

#include <string>

class TruskAchiController {
public:
    static TruskAchiController& Instance() {
        static TruskAchiController instance;
        return instance;
    }

    /// A story was cleared with that character.
    void UnlockCharacterFinishedArcade(const std::string& /*characterName*/) {}
};
