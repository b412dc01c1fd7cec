/*
 * Answers the fighters through one object without state, which hides whatever
 * `Kordo::currentScreen` holds at the moment of the call.
 */
#include "screens/fight_screens.h"

#include "core/fight_screens.h"
#include "screens/screen_switch.h"

namespace {

class SwitchedScreens final : public FightScreens {
public:
    void HideCurrentScreen() override { Kordo::HideScreen(Kordo::currentScreen); }
};

constinit SwitchedScreens screens;

}  // namespace

namespace Kordo {

FightScreens& ScreenSwitchForFights() { return screens; }

}  // namespace Kordo
