/// The character selection.
#pragma once

#include "screens/kordo_screen.h"

class DefaultCharacterSelectionScreen : public KordoScreen {
public:
    static inline Handle<DefaultCharacterSelectionScreen> Ins;

    /// The other fighter's choice has arrived in the room state.
    void RevCharacterSelect() {}
};
