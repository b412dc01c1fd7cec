/// The screen switch's answers to the fighters' requests of the screens.
#pragma once

class FightScreens;

namespace Kordo {

/// Forwards to the screen switch.
FightScreens& ScreenSwitchForFights();

}  // namespace Kordo
