/// The choice of what follows a versus battle. Online, both fighters choose.
#pragma once

#include "screens/kordo_screen.h"

class VersusModeAfterBattleScreen : public KordoScreen {
public:
    /// The numbers travel between peers.
    enum Choice { RepeatChoice, CharacterSelectionChoice, MainMenuChoice, StageSelectionChoice, ChoiceCount };

    static inline Handle<VersusModeAfterBattleScreen> Ins;

    /// The set is over, and the return to the room is pending.
    bool IsDelayDoGoToNetworkRoom = false;

    void SetPlayerOption(int /*choice*/, int /*player*/) {}
};
