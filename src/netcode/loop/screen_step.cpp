#include "netcode/screen_step.h"
#include "netcode/flux_capacitor.h"

namespace {

/// What the frame loop steps before the game has installed its screens: nothing.
class NoScreens final : public ScreenStep {
public:
    void UpdateGUI(FrameTables&, FrameTables&) override {}
};

constinit NoScreens noScreens;
constinit ScreenStep* installed = &noScreens;

}  // namespace

void Kordo::InstallScreenStep(ScreenStep& step) { installed = &step; }

void FluxCapacitor::UpdateGUI(FrameTables& player1, FrameTables& player2) { installed->UpdateGUI(player1, player2); }
