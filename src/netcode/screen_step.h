/// What the frame loop asks of the screens, the HUD and the stage script once a frame has been played, without
/// depending on them. The game installs it at start-up; until then the frame loop steps nothing of them.
#pragma once

struct FrameTables;

class ScreenStep {
public:
    /// With the inputs that the frame was played with.
    virtual void UpdateGUI(FrameTables& player1, FrameTables& player2) = 0;

protected:
    ScreenStep() = default;
    ~ScreenStep() = default;
    ScreenStep(const ScreenStep&) = default;
    ScreenStep& operator=(const ScreenStep&) = default;
};

namespace Kordo {

/// Stays installed for the rest of the run.
void InstallScreenStep(ScreenStep& step);

}  // namespace Kordo
