/*
 * Plays the frames whose inputs are known from both sides and, for fighters with rollback,
 * simulates ahead on a guess of the peer's input. Each update first settles the standing
 * prediction: it is kept, accepted up to its second snapshot, or undone. Confirmed frames are then
 * played, and a new or longer prediction follows. playFrame is the next frame to confirm, while
 * RollbackMgr holds the base snapshot, the one further ahead and the number of frames predicted.
 * Spectators take the same path without predicting, and use the margin to catch up.
 */
#include <limits>

#include "core/battle_flow.h"
#include "core/match_events.h"
#include "core/online_status.h"
#include "core/players.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/rollback/rollback_sound_mgr.h"
#include "netcode/rollback/spawn_snapshot.h"
#include "netcode/room_link.h"

namespace {

/// All in frames. A longer prediction is simulated again rather than compared.
constexpr int MaxComparedFrames = 3000;
/// A former fighter drops a prediction that is this far beyond its buffer.
constexpr int MaxOrphanedPrediction = 100;
/// What a spectator leaves buffered when it jumps ahead, and the backlog above which it does so in silence.
constexpr int SpectatorMarginAfterJump = 100;
constexpr int MutedBacklog = 500;

}  // namespace

void FluxCapacitor::DoUpdatePlayFrameInput(int aWaitFrameNum, bool isForceOne) {
    RoomLink& room = Kordo::Room();
    const Streams streams = ChooseStreams();
    if (IsUseRollback) {
        // Inputs within the wait are held back on purpose: with a wait of 3 and 3 local inputs
        // there is nothing to play or predict.
        if (!room.IsSpectator() && streams.local.Count() <= aWaitFrameNum) return;
        ResolvePrediction(streams, isForceOne);
    }
    const std::optional<int> margin = isForceOne ? SpectatorMargin(streams, aWaitFrameNum) : aWaitFrameNum;
    if (!margin) return;

    IsFake = false;
    if (!Kordo::Online().IsFighter()) room.SetIsMute(isCatchingUp || streams.remote.Count() > MutedBacklog);
    const bool keptCounter = PlayConfirmedFrames(streams, *margin);
    room.SetIsMute(isCatchingUp);
    // The frame numbers have started over, so the margin and streams worked out above no longer
    // fit.
    if (!keptCounter) return;
    if (Kordo::IsGameEnd && !ChkGameEnd) EndRollback();

    // Cleared here so that, after Predict, the flag tells whether this prediction reached the
    // round's end.
    IsFakeGameEnd = false;
    if (IsUseRollback && isForceOne) Predict(streams, *margin);
    Kordo::FireFramesReplayed();
    if (!room.IsSpectator()) RetireOneSpawnedObject(RollbackMgr::Ins().IsUse);

    // When the peer has confirmed the frame that ended the round, there is no need to wait a step for it.
    if (IsFakeGameEnd && streams.remote.Count() >= RollbackMgr::Ins().UseFrameNum) DoUpdatePlayFrameInput(0, false);
}

FluxCapacitor::Streams FluxCapacitor::ChooseStreams() {
    FluxPlayerInputBuffer& first = PlayerManager.player1.inputBuffer;
    FluxPlayerInputBuffer& second = PlayerManager.player2.inputBuffer;
    // Without a local fighter, the longer buffer counts as local. With 40 and 55 inputs the second
    // is local, and the remote one, with 40, limits how far both can be played.
    const bool secondIsLocal =
        Kordo::Online().IsFighter() ? Kordo::GetLocalPlayer() == 2 : second.Count() > first.Count();
    return secondIsLocal ? Streams{second, first} : Streams{first, second};
}

std::optional<int> FluxCapacitor::SpectatorMargin(const Streams& streams, int waitFrames) {
    if (!Kordo::Room().IsSpectator() || Kordo::IsGameEnd || RemoteWinLoseState != WinLoseState::Undecided) {
        return waitFrames;
    }
    // Holds the start until enough frames have gathered. The threshold is then set to 0, so the
    // delay applies once per cast.
    if (streams.remote.Count() < FViewPlayerWaitFrame) return std::nullopt;
    FViewPlayerWaitFrame = 0;
    // With a wait of 3 and 130 frames buffered, a margin of 100 plays them down to 100 in one
    // update. With 80 buffered, PlayConfirmedFrames plays one frame and stops, which is normal
    // speed.
    return streams.remote.Count() > waitFrames ? SpectatorMarginAfterJump : waitFrames;
}

void FluxCapacitor::ResolvePrediction(const Streams& streams, bool isForceOne) {
    const RollbackMgr& rollback = RollbackMgr::Ins();
    if (!rollback.IsUse) return;
    const bool isOrphaned =
        !Kordo::Online().IsFighter() && rollback.UseFrameNum - streams.local.Count() > MaxOrphanedPrediction;
    // Without isForceOne the caller wants confirmed frames, and these can be played only from the
    // base state.
    if (!isForceOne || isOrphaned) return RestorePrediction();
    if (!streams.local.ChkFrame(playFrame) || !streams.remote.ChkFrame(playFrame)) return;

    // If the guess holds so far but the peer's inputs do not reach the second snapshot yet, the
    // prediction simply stays.
    if (IsPredictionWrong(streams.remote)) {
        RestorePrediction();
    } else if (streams.remote.ChkFrame(rollback.PlayFrame_BackData2)) {
        AcceptPrediction();
    }
    TrimBuffers();
}

bool FluxCapacitor::IsPredictionWrong(const FluxPlayerInputBuffer& remote) const {
    const RollbackMgr& rollback = RollbackMgr::Ins();
    // The guess is that the peer keeps repeating its last input before the base frame. With the
    // base at 50, the snapshot ahead at 54 and remote inputs up to 52, frames 50 to 52 are
    // compared with 49. Whatever cannot be compared counts as wrong, which costs a new simulation
    // but keeps the result right.
    const std::optional<FrameInput> predicted = remote.TryGetInput(rollback.PlayFrame - 1);
    if (!predicted || !rollback.IsHaveBackData2 || rollback.IsFakeGameEnd) return true;
    if (playFrame > rollback.PlayFrame_BackData2) return true;

    const std::int64_t last = std::min(rollback.PlayFrame_BackData2, remote.LastFrame());
    if (last - rollback.PlayFrame + 1 >= MaxComparedFrames) return true;
    for (std::int64_t frame = rollback.PlayFrame; frame <= last; ++frame) {
        if (remote.TryGetInput(frame) != predicted) return true;
    }
    return false;
}

void FluxCapacitor::AcceptPrediction() {
    RollbackMgr& rollback = RollbackMgr::Ins();
    rollback.IsHaveBackData2 = false;
    rollback.ChangeBackData();
    // ChangeBackData moves the base forward. If it goes from 50 to 55 with 7 frames predicted, 2
    // stay predicted and frames 50 to 54 become final.
    rollback.UseFrameNum -= static_cast<int>(rollback.PlayFrame - playFrame);
    rollback.IsUse = rollback.UseFrameNum > 0;
    // These frames are not simulated again, so they are recorded here, before TrimBuffers drops
    // their inputs.
    for (; playFrame < rollback.PlayFrame; ++playFrame) RecordFrame(playFrame);
    RollbackSoundMgr::Ins().AcceptBefore(playFrame);
}

void FluxCapacitor::RestorePrediction() {
    RollbackMgr& rollback = RollbackMgr::Ins();
    rollback.DoAction(RollbackMgr::RestoreBase);
    rollback.IsHaveBackData2 = false;
    rollback.IsUse = false;
    rollback.UseFrameNum = 0;
    playFrame = rollback.PlayFrame;
    RollbackSoundMgr::Ins().UndoFrom(playFrame);
}

/// False when a frame restarted the counter.
bool FluxCapacitor::PlayConfirmedFrames(const Streams& streams, int waitFrames) {
    // While a prediction stands, the fight is already ahead of playFrame, and applying that frame
    // would play it twice.
    if (RollbackMgr::Ins().IsUse) return true;
    const int restartsBefore = restartCount;
    while (streams.local.ChkFrame(playFrame) && streams.remote.ChkFrame(playFrame)) {
        ApplyInputs(playFrame);
        if (restartCount != restartsBefore) {
            if (Kordo::IsGameEnd) IsUseRollback = false;
            ChkTryMode();
            RollbackSoundMgr::Ins().Clear();
            return false;
        }
        if (IsUseRollback) RollbackSoundMgr::Ins().ClearFrame(playFrame);
        ++playFrame;
        TrimBuffers();
        // Checked after playing, so at least one confirmed frame is played even if the count is
        // already within the margin.
        if ((IsUseRollback ? streams.local : streams.remote).Count() <= waitFrames) break;
    }
    return true;
}

void FluxCapacitor::EndRollback() {
    IsUseRollback = false;
    ChkGameEnd = true;
    IsNotWaitInput = true;
    // No later step of the driver will clear away what was mispredicted beyond the round's end.
    RollbackSoundMgr::Ins().AcceptBefore(std::numeric_limits<std::int64_t>::max());
    while (RetireOneSpawnedObject(false)) continue;
}

void FluxCapacitor::Predict(const Streams& streams, int waitFrames) {
    RollbackMgr& rollback = RollbackMgr::Ins();
    // With 8 local inputs and a wait of 3, the prediction reaches 5 frames: playFrame to playFrame
    // + 4.
    const std::int64_t depth = streams.local.Count() - waitFrames;
    if (!rollback.IsUse && depth > 0) {
        rollback.DoAction(RollbackMgr::SaveBase);
        rollback.IsUse = true;
        rollback.IsFakeGameEnd = false;
        rollback.UseFrameNum = 0;
        rollback.PlayFrame = playFrame;
    }
    if (!rollback.IsUse) return;

    IsFake = true;
    // UseFrameNum survives between updates, so a standing prediction is extended by its new frames
    // instead of being simulated from the base again.
    while (rollback.UseFrameNum < depth && !rollback.IsFakeGameEnd) {
        ApplyInputs(playFrame + rollback.UseFrameNum);
        ++rollback.UseFrameNum;
        rollback.IsFakeGameEnd = IsFakeGameEnd;
    }
    IsFake = false;

    // Taken once and then left where it is until the prediction is accepted or undone, so that the
    // peer's inputs can catch up with it.
    if (!rollback.IsHaveBackData2 && rollback.UseFrameNum > 0) {
        rollback.DoAction(RollbackMgr::SaveAhead);
        rollback.IsHaveBackData2 = true;
        rollback.PlayFrame_BackData2 = playFrame + rollback.UseFrameNum - 1;
    }
    ChkTryMode();
}

/// The frame before the next one stays: it is that frame's previous input, and the prediction.
void FluxCapacitor::TrimBuffers() {
    for (FluxPlayer* player : {&PlayerManager.player1, &PlayerManager.player2}) {
        FluxPlayerInputBuffer& buffer = player->inputBuffer;
        // The minimum keeps the newest input of a buffer that ends before playFrame - 1, as it is
        // still needed for the guess.
        buffer.RemoveInputsUntilFrame(std::min(playFrame - 1, buffer.LastFrame()));
    }
}
