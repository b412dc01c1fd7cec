/*
 * Answers status queries by looking up Kordo::fluxCapacitor at each call, so the answers follow
 * the loop as it is made or replaced. Without a loop the frame is 0 and the try mode and rollback
 * are off.
 */
#include "netcode/loop/loop_status.h"

#include "core/seams/frame_loop_status.h"
#include "netcode/flux_capacitor.h"

namespace {

class FluxCapacitorAnswers final : public FrameLoopStatus {
public:
    std::int64_t NowApplyFrame() const override { return Loop() ? Loop()->GetNowApplyFrame() : 0; }
    bool IsTryMode() const override { return Loop() && Loop()->IsInTryMode(); }
    bool IsUseRollback() const override { return Loop() && Loop()->UsesRollback(); }
    // The one answer that is true without a loop, hence the negated test.
    bool IsCanSee() const override { return !Loop() || Loop()->IsCanSee(); }

private:
    static const FluxCapacitor* Loop() { return Kordo::fluxCapacitor.get(); }
};

constinit const FluxCapacitorAnswers answers;

}  // namespace

namespace Kordo {

const FrameLoopStatus& FluxCapacitorStatus() { return answers; }

}  // namespace Kordo
