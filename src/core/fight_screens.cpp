/*
 * Keeps the one pointer behind Screens(). It starts at an object that does nothing, so callers
 * need no null check.
 */
#include "core/fight_screens.h"

namespace {

class NoScreens final : public FightScreens {
public:
    void HideCurrentScreen() override {}
};

constinit NoScreens noScreens;
constinit FightScreens* installed = &noScreens;

}  // namespace

namespace Kordo {

FightScreens& Screens() { return *installed; }
void InstallFightScreens(FightScreens& screens) { installed = &screens; }

}  // namespace Kordo
