/// Turns what the player does into achievements.
#pragma once

#include <string>

class TruskAchiController {
public:
    static TruskAchiController& Instance();

    /// A story was cleared with that character. Only guest characters are known here, and none has an achievement yet.
    void UnlockCharacterFinishedArcade(const std::string& characterName) const;
};
