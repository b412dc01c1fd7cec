/*
 * Runs a fighter's step within a round and keeps the two sides' input streams close together. A
 * step reads and sends the local input, plays what can be played, and then compares the local lead
 * with the peer's. A side that has fallen behind for too long reads several frames at once, while
 * one that is too far ahead skips a reading in its next step. Both corrections wait for a
 * condition to last, using a flag and a start time kept between steps.
 */
#include "core/players.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/protocol/send_rev_message.h"
#include "platform/scene/time.h"

namespace {

/// Seconds for which the peer may be ahead before this side makes up the frames at once.
constexpr float StallTime = 1;
/// How far, and for how many seconds, the local lead may exceed the peer's before this side gives up a frame.
constexpr float ToleratedLead = 2;
constexpr float ToleratedLeadTime = 0.1f;

}  // namespace

// The frame counter is passed by reference because both corrections change it: a skipped reading
// takes one off, a burst adds the frames it read.
FluxCapacitor::StepEnd FluxCapacitor::StepFighterInRound(std::int64_t& frame) {
    if (!ChkCanInput()) return StepEnd::Hold;
    if (IsStopRealInput) {
        IsStopRealInput = false;
        --frame;
    } else {
        // A failed read alone is tolerated. It ends the step only if the local buffer is also
        // full, since no further input would fit.
        if (!ReadAndSend(frame) && ChooseStreams().local.IsFull()) {
            FailOnOverflow();
            return StepEnd::Hold;
        }
        // Must follow the normal read, because the burst continues from frame + 1.
        BurstAfterStall(frame);
    }
    DoUpdatePlayFrameInput(WaitFrameNum, true);
    CheckLocalLead();
    SendRevMessage::ChkSendInputCount();
    return StepEnd::Advance;
}

bool FluxCapacitor::ReadAndSend(std::int64_t frame) {
    ReadInputs(frame);
    // Relies on the order of the enumerators: inputs are read in earlier phases too, but sent only
    // from CastNewRound on.
    return NowNetPlayerState >= NetPlayerState::CastNewRound && SendPlayerMessage(frame);
}

bool FluxCapacitor::SendPlayerMessage(std::int64_t frame) {
    const int player = Kordo::GetLocalPlayer();
    const std::optional<FrameInput> read = PlayerManager.TryGetInput(player, frame);
    if (!read) return false;

    // Only buttons travel, and this side must play exactly what the peer decodes of them.
    const auto travelling = [&read](NetworkButtonPress buttons) {
        FrameInput input(buttons, FrameInput::NullSelectedOption);
        input.time = read->time;
        return input;
    };
    PlayerManager.TrySetConfirmedInput(player, frame, travelling(SendableButtons(read->buttons)));
    FConfirmedInputBuffer.push_back(travelling(read->buttons));
    if (std::ssize(FConfirmedInputBuffer) >= WaitConfirmedInputBufferNum) ChkSendConfirmedInputBuffer();
    return true;
}

void FluxCapacitor::ChkSendConfirmedInputBuffer() {
    // Each successful send drops the oldest entry, so the buffer shrinks from the front until
    // ChkSendInputBuffer refuses.
    while (SendRevMessage::ChkSendInputBuffer(FConfirmedInputBuffer)) {
        FConfirmedInputBuffer.erase(FConfirmedInputBuffer.begin());
    }
}

void FluxCapacitor::BurstAfterStall(std::int64_t& frame) {
    const Streams streams = ChooseStreams();
    const auto isPeerAhead = [&] {
        return !streams.remote.IsEmpty() && streams.remote.LastFrame() > streams.local.LastFrame();
    };
    // The exchange keeps the previous answer, so the clock starts when the peer gets ahead and not
    // again while it stays ahead.
    const bool wasAhead = std::exchange(FIsChkInput, isPeerAhead());
    if (!FIsChkInput) return;
    if (!wasAhead) FChkInputTime = Time::Now();
    if (Time::Now() - FChkInputTime <= StallTime) return;
    FChkInputTime = Time::Now();
    while (isPeerAhead() && ReadAndSend(frame + 1)) ++frame;
}

std::int64_t FluxCapacitor::LocalLead() const {
    const FluxPlayer* local = PlayerManager.GetPlayer(Kordo::GetLocalPlayer());
    const FluxPlayer* remote = PlayerManager.GetPlayer(Kordo::GetRemotePlayer());
    if (!local || !remote) return 0;
    // Counts buffered inputs: 12 local against 9 remote is a lead of 3, and 9 against 12 gives 0.
    return std::max<std::int64_t>(0, local->inputBuffer.Count() - remote->inputBuffer.Count());
}

void FluxCapacitor::CheckLocalLead() {
    // If OpRealInputNum is 3, a local lead of 5 is still tolerated and 6 is too far.
    const bool isTooFarAhead = static_cast<float>(LocalLead()) > OpRealInputNum + ToleratedLead;
    const bool wasTooFarAhead = std::exchange(FIsToStopRealInput, isTooFarAhead);
    if (!isTooFarAhead) return;
    if (!wasTooFarAhead) FToStopRealInputTime = Time::Now();
    if (Time::Now() - FToStopRealInputTime <= ToleratedLeadTime) return;
    IsStopRealInput = true;
    FToStopRealInputTime = Time::Now();
    // The reported lead is used up with the frame given up, so it does not count towards the next
    // decision.
    OpRealInputNum = NoReportedLead;
}
