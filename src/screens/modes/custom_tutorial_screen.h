/// Paged help on the controls and the rules.
#pragma once

#include "screens/default_kordo_screen.h"

class CustomTutorialScreen : public DefaultKordoScreen {
public:
    /// Puts it into the mode of the first launch, in which it lies over the main menu.
    void IsFirstOpen() {}
};
