#include "core/battle_flow.h"
#include "core/players.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/loop/online_round.h"
#include "netcode/protocol/send_rev_message.h"
#include "netcode/rollback/rollback_mgr.h"
#include "netcode/rollback/rollback_sound_mgr.h"
#include "online/disconnect_handling.h"
#include "online/network_mgr.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/scene/time.h"

namespace {

constexpr int PhaseFollows = 1;
/// Frames that a spectator lets gather before it starts a round, against jitter.
constexpr int SpectatorStartDelay = 100;
/// A spectator that is this many phases behind forgets the oldest.
constexpr std::size_t MaxQueuedPhases = 32;

}  // namespace

void FluxCapacitor::SetLocalNetPlayerState(NetPlayerState state, bool isRoomMgrSend) {
    NetworkMgr& room = NetworkMgr::Ins();
    if (!room.IsFighter()) {
        LocalNetPlayerState = state;
        if (!RemoteNetPlayerStateList.empty() && RemoteNetPlayerStateList.front() == state) {
            RemoteNetPlayerStateList.pop_front();
            DoSetNetPlayState(state, false);
        }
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
        if (room.FightPlayerNum == 0) OnlineRound::TellSpectators();
    }
    SendMyState(SendTarget::All);
    IsNotWaitInput = state == NetPlayerState::Room;
    CommitIfAgreed();
    InitCurrentFrame();
}

void FluxCapacitor::SetRemotePlayerState(int playerNum, NetPlayerState state) {
    if (!NetworkMgr::IsFighterSlot(playerNum)) return;
    NetworkMgr& room = NetworkMgr::Ins();
    MyNetPlayerState[NetworkRoomManager::Ins().IsHaveRoom() ? 1 : playerNum] = state;
    if (state == NetPlayerState::None) return;
    if (playerNum == 0) room.MainNowNetPlayerState = state;
    if (state == NetPlayerState::CastNewRound) ClearWaitingInputs(playerNum);
    if (CommitIfAgreed() || !room.IsFighter() || IsNotWaitInput) return;

    // The peer has left a round that is still running here.
    DoUpdatePlayFrameInput(0, false);
    if (!ChkSameNetPlayerState()) Kordo::ShowMessage_NetworkDesconnection();
}

bool FluxCapacitor::CommitIfAgreed() {
    if (!ChkSameNetPlayerState()) return false;
    const NetPlayerState agreed = MyNetPlayerState[0];
    MyNetPlayerState = {};
    DoSetNetPlayState(agreed, true);
    return true;
}

void FluxCapacitor::QueueFightersPhase(NetPlayerState state) {
    if (state == NetPlayerState::CastNewRound) RemoteNetPlayerStateList.clear();
    if (RemoteNetPlayerStateList.size() >= MaxQueuedPhases) RemoteNetPlayerStateList.pop_front();
    RemoteNetPlayerStateList.push_back(state);
}

void FluxCapacitor::DoSetNetPlayState(NetPlayerState state, bool isNetSend) {
    NetworkMgr& room = NetworkMgr::Ins();
    if (!room.IsFighter() && isNetSend) {
        if (state != LocalNetPlayerState) return QueueFightersPhase(state);
        RemoteNetPlayerStateList.clear();
    }

    NowNetPlayerState = state;
    if (room.PlayerNum == 0) {
        room.MainNowNetPlayerState = state;
        if (state == NetPlayerState::CharacterSelection) SendRevMessage::SendNowNetPlayerState(SendTarget::All);
    }
    IsUseRollback = false;
    if (state == NetPlayerState::CastNewRound) CastOnlineRound();

    SetNetState_IsNotWaitInput(state);
    OpRealInputNum = NoReportedLead;
    SendRevMessage::FSendInputCountTime = Time::Now();
    FIsChkInput = false;
    InitCurrentFrame();

    if (!room.IsFighter()) {
        if (state == NetPlayerState::CastNewRound) DoPlayerRemoteButton(-1);
    } else if (state == NetPlayerState::VersusModeAfterBattle && LocalWinLoseState != RemoteWinLoseState) {
        Kordo::ShowMessage_NetworkDesconnection();
    }
}

void FluxCapacitor::CastOnlineRound() {
    const NetworkMgr& room = NetworkMgr::Ins();
    ChkGameEnd = false;
    RollbackMgr::Ins().Clear();
    RollbackSoundMgr::Ins().Clear();
    IsUseRollback = IsHasRollback && room.IsFighter();
    SendRevMessage::NewInputSend();

    const bool isOver = room.IsSpectator() && room.MainNowNetPlayerState != NetPlayerState::CastNewRound;
    LocalWinLoseState = RemoteWinLoseState = isOver ? WinLoseState::Draw : WinLoseState::Undecided;
    if (room.IsSpectator()) FViewPlayerWaitFrame = SpectatorStartDelay;
    LocalNetPlayerState = NetPlayerState::GamePlaying;

    NowApplyFrame = 0;
    if (room.IsSpectator()) OnlineRound::AdoptFightersStart();
    OnlineRound::Cast();
}

void FluxCapacitor::SendMyState(int actorId) {
    const int slot = NetworkMgr::Ins().PlayerNum;
    if (!NetworkMgr::IsFighterSlot(slot)) return;
    SendRevMessage::NewSend(NetworkMessageType::RevSendMsg)
        .U8(PhaseFollows)
        .U8(static_cast<int>(MyNetPlayerState[slot]));
    SendRevMessage::DoSend(actorId);
}

void FluxCapacitor::SetRoomNetPlayerState() {
    IsOnlineController = false;
    Kordo::IsChkConnect = false;
    MyNetPlayerState.fill(NetPlayerState::Room);
    IsNotWaitInput = true;
    InitCurrentFrame();
    NowNetPlayerState = LocalNetPlayerState = NetPlayerState::Room;
    if (NetworkMgr& room = NetworkMgr::Ins(); room.PlayerNum == 0) room.MainNowNetPlayerState = NetPlayerState::Room;
}
