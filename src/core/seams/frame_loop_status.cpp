/*
 * Hands out the installed status through one pointer that starts at a built-in default, so
 * FrameLoop() has an answer before any installation.
 */
#include "core/seams/frame_loop_status.h"

namespace {

class NoLoop final : public FrameLoopStatus {
public:
    std::int64_t NowApplyFrame() const override { return 0; }
    bool IsTryMode() const override { return false; }
    bool IsUseRollback() const override { return false; }
    bool IsCanSee() const override { return true; }
};

constinit const NoLoop noLoop;
// Constant initialization lets static initializers elsewhere call FrameLoop() already.
constinit const FrameLoopStatus* installed = &noLoop;

}  // namespace

namespace Kordo {

const FrameLoopStatus& FrameLoop() { return *installed; }
void InstallFrameLoopStatus(const FrameLoopStatus& status) { installed = &status; }

}  // namespace Kordo
