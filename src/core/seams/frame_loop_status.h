/// What the folders below the netcode may ask about the frame being played, without depending on the frame loop. The
/// netcode installs its answers at start-up; until then the answers are those of a game without a loop: frame 0, no
/// rollback, nothing tried out, and everything in sight.
#pragma once

#include <cstdint>

class FrameLoopStatus {
public:
    /// The number of the frame that is being applied.
    virtual std::int64_t NowApplyFrame() const = 0;
    /// The frame is tried out, and projectiles keep the positions that the fight gave them.
    virtual bool IsTryMode() const = 0;
    /// Rollback is active for this round.
    virtual bool IsUseRollback() const = 0;
    /// False while a spectator is catching up and presentation effects should stay hidden.
    virtual bool IsCanSee() const = 0;

protected:
    FrameLoopStatus() = default;
    ~FrameLoopStatus() = default;
    FrameLoopStatus(const FrameLoopStatus&) = default;
    FrameLoopStatus& operator=(const FrameLoopStatus&) = default;
};

namespace Kordo {

const FrameLoopStatus& FrameLoop();
/// The answers stay installed for the rest of the run.
void InstallFrameLoopStatus(const FrameLoopStatus& status);

}  // namespace Kordo
