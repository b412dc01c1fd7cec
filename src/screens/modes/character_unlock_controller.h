/// The store of the characters that the player has earned.
#pragma once

class CharacterUnlockController {
public:
    static CharacterUnlockController& Instance() {
        static CharacterUnlockController instance;
        return instance;
    }

    /// Reads the stored progress. The first manager object calls it, before any configuration is loaded.
    void InitData() {}
    /// Makes the earned characters selectable. The main menu calls it.
    void InitUnlockCharacter() {}
};
