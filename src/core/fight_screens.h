/// What the fighters may ask of the screens, without depending on them. The screens install it at start-up; until then
/// there is no screen to hide.
#pragma once

class FightScreens {
public:
    /// Hides the main screen that is shown, as the intro of a battle starts.
    virtual void HideCurrentScreen() = 0;

protected:
    FightScreens() = default;
    ~FightScreens() = default;
    FightScreens(const FightScreens&) = default;
    FightScreens& operator=(const FightScreens&) = default;
};

namespace Kordo {

FightScreens& Screens();
/// The screens stay installed for the rest of the run.
void InstallFightScreens(FightScreens& screens);

}  // namespace Kordo
