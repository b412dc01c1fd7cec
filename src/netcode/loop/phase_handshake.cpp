/*
 * Moves the two fighters and their spectators through the phases of a match. A fighter writes its
 * phase into its own slot and sends it, and the peer's phase goes into the other slot; once the
 * slots agree, CommitIfAgreed empties them and DoSetNetPlayState enters the phase. A spectator has
 * no vote: it queues the fighters' phases and enters one when its own flow reaches the same phase.
 * Entering CastNewRound also clears the rollback state and casts the round. The remaining methods
 * set phases directly, without this agreement.
 */
#include "core/battle_flow.h"
#include "core/players.h"
#include "core/seams/online_status.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/loop/online_round.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/rollback/rollback_sound_mgr.h"
#include "netcode/room_link.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"

namespace {

// Written as the first byte of the message in SendMyState, ahead of the phase itself.
constexpr int PhaseFollows = 1;
/// Frames that a spectator lets gather before it starts a round, against jitter.
constexpr int SpectatorStartDelay = 100;
/// A spectator that is this many phases behind forgets the oldest.
constexpr std::size_t MaxQueuedPhases = 32;

}  // namespace

void FluxCapacitor::SetLocalNetPlayerState(NetPlayerState state, bool isRoomMgrSend) {
    RoomLink& room = Kordo::Room();
    if (!Kordo::Online().IsFighter()) {
        LocalNetPlayerState = state;
        // Only the front of the queue is compared, so the fighters' phases are entered in the
        // order they came. Passing false for isNetSend keeps DoSetNetPlayState from queueing the
        // phase again.
        if (!RemoteNetPlayerStateList.empty() && RemoteNetPlayerStateList.front() == state) {
            RemoteNetPlayerStateList.pop_front();
            DoSetNetPlayState(state, false);
        }
        // Holds only if the fighters' cast has not arrived yet, since CastOnlineRound moves
        // LocalNetPlayerState on to GamePlaying.
        if (LocalNetPlayerState == NetPlayerState::CastNewRound) IsNotWaitInput = false;
        return;
    }

    const int slot = isRoomMgrSend ? 0 : Kordo::GetLocalPlayer() - 1;
    if (!HasIndex(MyNetPlayerState, slot)) return;
    MyNetPlayerState[slot] = state;
    if (state == NetPlayerState::CharacterSelection) room.ClearCharacterChoices();
    if (state == NetPlayerState::CastNewRound) {
        // From here on a spectator who asks must not get the last round's inputs.
        SendRevMessage::NewInputSend();
        if (room.FightPlayerNum() == 0) room.TellSpectators();
    }
    // Has to come before CommitIfAgreed, which empties the slots that SendMyState reads the phase
    // from.
    SendMyState(SendTarget::All);
    IsNotWaitInput = state == NetPlayerState::Room;
    CommitIfAgreed();
    InitCurrentFrame();
}

void FluxCapacitor::SetRemotePlayerState(int playerNum, NetPlayerState state) {
    if (!OnlineStatus::IsFighterSlot(playerNum)) return;
    // With a room the peer goes into slot 1 whatever its number; otherwise the number is the slot.
    MyNetPlayerState[Kordo::Online().IsHaveRoom() ? 1 : playerNum] = state;
    // None is recorded, which withdraws the peer's earlier phase, but it starts nothing.
    if (state == NetPlayerState::None) return;
    if (playerNum == 0) Kordo::Room().SetMainNowNetPlayerState(state);
    if (state == NetPlayerState::CastNewRound) ClearWaitingInputs(playerNum);
    if (CommitIfAgreed() || !Kordo::Online().IsFighter() || IsNotWaitInput) return;

    // The peer has left a round that is still running here.
    DoUpdatePlayFrameInput(0, false);
    if (!ChkSameNetPlayerState()) Kordo::Room().ShowMessage_NetworkDesconnection();
}

bool FluxCapacitor::CommitIfAgreed() {
    if (!ChkSameNetPlayerState()) return false;
    const NetPlayerState agreed = MyNetPlayerState[0];
    // Emptied before the phase is entered, so that a phase reported while entering it is kept and
    // an old agreement cannot be committed twice.
    MyNetPlayerState = {};
    DoSetNetPlayState(agreed, true);
    return true;
}

void FluxCapacitor::QueueFightersPhase(NetPlayerState state) {
    // A new round makes the phases queued before it pointless, so a slow spectator skips straight
    // to it.
    if (state == NetPlayerState::CastNewRound) RemoteNetPlayerStateList.clear();
    if (RemoteNetPlayerStateList.size() >= MaxQueuedPhases) RemoteNetPlayerStateList.pop_front();
    RemoteNetPlayerStateList.push_back(state);
}

void FluxCapacitor::DoSetNetPlayState(NetPlayerState state, bool isNetSend) {
    if (!Kordo::Online().IsFighter() && isNetSend) {
        // A spectator that is not in this phase yet only queues it. If it is already there, it
        // enters the phase now and drops the older entries.
        if (state != LocalNetPlayerState) return QueueFightersPhase(state);
        RemoteNetPlayerStateList.clear();
    }

    NowNetPlayerState = state;
    if (Kordo::Online().PlayerNum() == 0) {
        Kordo::Room().SetMainNowNetPlayerState(state);
        if (state == NetPlayerState::CharacterSelection) SendRevMessage::SendNowNetPlayerState(SendTarget::All);
    }
    // Switched off for every phase first; CastOnlineRound may switch it on again, so this must
    // stay above that call.
    IsUseRollback = false;
    if (state == NetPlayerState::CastNewRound) CastOnlineRound();

    SetNetState_IsNotWaitInput(state);
    OpRealInputNum = NoReportedLead;
    SendRevMessage::FSendInputCountTime = Time::Now();
    FIsChkInput = false;
    InitCurrentFrame();

    if (!Kordo::Online().IsFighter()) {
        // Both fighters work out the result on their own, so different results after the battle
        // mean that their simulations parted.
        if (state == NetPlayerState::CastNewRound) DoPlayerRemoteButton(-1);
    } else if (state == NetPlayerState::VersusModeAfterBattle && LocalWinLoseState != RemoteWinLoseState) {
        Kordo::Room().ShowMessage_NetworkDesconnection();
    }
}

void FluxCapacitor::CastOnlineRound() {
    RoomLink& room = Kordo::Room();
    ChkGameEnd = false;
    RollbackMgr::Ins().Clear();
    RollbackSoundMgr::Ins().Clear();
    IsUseRollback = IsHasRollback && Kordo::Online().IsFighter();
    SendRevMessage::NewInputSend();

    // A spectator may cast a round that the fighters have already left. Setting its result to a
    // draw instead of Undecided makes SpectatorMargin skip the start delay.
    const bool isOver = room.IsSpectator() && room.MainNowNetPlayerState() != NetPlayerState::CastNewRound;
    LocalWinLoseState = RemoteWinLoseState = isOver ? WinLoseState::Draw : WinLoseState::Undecided;
    if (room.IsSpectator()) FViewPlayerWaitFrame = SpectatorStartDelay;
    LocalNetPlayerState = NetPlayerState::GamePlaying;

    NowApplyFrame = 0;
    // Must precede Cast, which carries over the rounds won, gauge and stance that it finds on the
    // fighters.
    if (room.IsSpectator()) room.AdoptFightersStart();
    OnlineRound::Cast();
}

void FluxCapacitor::SendMyState(int actorId) {
    const int slot = Kordo::Online().PlayerNum();
    if (!OnlineStatus::IsFighterSlot(slot)) return;
    SendRevMessage::NewSend(NetworkMessageType::RevSendMsg)
        .U8(PhaseFollows)
        .U8(static_cast<int>(MyNetPlayerState[slot]));
    SendRevMessage::DoSend(actorId);
}

void FluxCapacitor::SetRoomNetPlayerState() {
    IsOnlineController = false;
    Kordo::Room().SetIsChkConnect(false);
    // Fills both slots at once, so the room phase is taken on without a message to the peer or a
    // commit.
    MyNetPlayerState.fill(NetPlayerState::Room);
    IsNotWaitInput = true;
    InitCurrentFrame();
    NowNetPlayerState = LocalNetPlayerState = NetPlayerState::Room;
    if (Kordo::Online().PlayerNum() == 0) Kordo::Room().SetMainNowNetPlayerState(NetPlayerState::Room);
}

void FluxCapacitor::ReceivePhase(int playerNum, int actorId, NetPlayerState state) {
    // A spectator without this actor's history only notes the phase; nothing is committed or
    // queued from it.
    if (Kordo::Online().IsFighter() || HasHistoryOf(actorId)) return SetRemotePlayerState(playerNum, state);
    MyNetPlayerState[playerNum] = state;
}

void FluxCapacitor::EnterMatchFlow() {
    IsOnlineController = true;
    IsStateChange = false;
}

void FluxCapacitor::LeaveMatchFlow() {
    IsOnlineController = false;
    Kordo::Room().SetIsChkConnect(false);
}

void FluxCapacitor::LeaveOnlineMatch() {
    LeaveMatchFlow();
    InitCurrentFrame();
}

void FluxCapacitor::EnterRoom() {
    NowNetPlayerState = NetPlayerState::Room;
    RemoteNetPlayerStateList.clear();
}

void FluxCapacitor::CloseMatchForAll() {
    NowNetPlayerState = NetPlayerState::Room;
    SendRevMessage::SendNowNetPlayerState(SendTarget::All);
}

void FluxCapacitor::AnnounceRoundCast() {
    IsNotWaitInput = false;
    SetLocalNetPlayerState(NetPlayerState::CastNewRound);
}

void FluxCapacitor::ResetForNewRound() {
    IsSkipIntro = false;
    if (IsHasRecord) DoClearRecInputFrame();
}

void FluxCapacitor::SkipToBattleLoaded() { NowNetPlayerState = NetPlayerState::LoadingBattleEnd; }

void FluxCapacitor::FollowToBattleLoaded() {
    IsSkipIntro = false;
    // Phases still queued belong to the time before this jump and would otherwise be entered after
    // it.
    RemoteNetPlayerStateList.clear();
    LocalNetPlayerState = NowNetPlayerState = NetPlayerState::LoadingBattleEnd;
}

void FluxCapacitor::RestartOutsideFightPhases() {
    InitCurrentFrame();
    IsNotWaitInput = true;
}
