/*
 * Drives the match for someone who watches it. Inputs from the two fighters wait in one queue per
 * actor, and move into the players' input buffers once they belong to the round being shown.
 * StepSpectator decides for each frame whether to leave, catch up, idle between rounds or play on.
 * The queue of remote phases tells it how far the fighters have got, and the number of waiting
 * inputs tells how far the spectator lags. ReceiveHistory has to come first for an actor, since
 * live inputs are ignored until then.
 */
#include "core/match_state.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/seams/online_status.h"
#include "core/sound.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_capacitor.h"
#include "netcode/flux_extensions.h"
#include "netcode/room_link.h"
#include "platform/base/lists.h"
#include "stage/script/stage_controller.h"

namespace {

/// All in frames. With this many buffered, a spectator jumps ahead in the running round.
constexpr int WatchingMargin = 500;
/// With this many of the next round waiting, it hurries through the present one, or skips the intro.
constexpr int HurryBacklog = 100;
/// With more than this many waiting, it shows and sounds nothing.
constexpr int HiddenBacklog = 200;
// Bounds the loop in CatchUp, which would otherwise depend on the game leaving its end state.
constexpr int MaxCatchUpFrames = 10002;

bool IsAnyButtonPressed() {
    for (const int player : {1, 2}) {
        const KordoController* controller = Kordo::GetController(player);
        if (controller && FluxExtensions::GetAnyButton(controller->inputs()) != NetworkButtonPress::None) return true;
    }
    return false;
}

void StopWatching() {
    Kordo::StopSounds();
    Kordo::Room().DoGoToNetworkRoomAction();
    Kordo::IsChangeScene = true;
}

}  // namespace

// The order of the checks matters: leaving wins over everything, and catching up wins over both
// the pause between rounds and normal play.
FluxCapacitor::StepEnd FluxCapacitor::StepSpectator(std::int64_t& frame) {
    if (!Kordo::IsInMenuScene() && IsAnyButtonPressed()) {
        StopWatching();
        return StepEnd::Hold;
    }
    if (MustCatchUp()) {
        if (IsGetPlayerRemoteReady) CatchUp(frame);
        return StepEnd::Advance;
    }
    if (IsNotWaitInput) return StepSpectatorBetweenRounds(frame);
    if (!IsGetPlayerRemoteReady || LocalNetPlayerState != NetPlayerState::GamePlaying) return StepEnd::Hold;

    // A history that is longer than the buffers goes in piece by piece.
    for (const int playerNum : {0, 1}) {
        if (IsFollowing(playerNum)) DoPlayerRemoteButton(playerNum);
    }
    DoUpdatePlayFrameInput(WatchingMargin, true);
    return StepEnd::Advance;
}

// Plays the frame with null inputs. The sound is off only for the length of ApplyInputs, and only
// if the spectator is far behind.
FluxCapacitor::StepEnd FluxCapacitor::StepSpectatorBetweenRounds(std::int64_t frame) {
    ReadNullInput(1, frame);
    ReadNullInput(2, frame);
    const bool isMuted =
        !RemoteNetPlayerStateList.empty() && !Kordo::IsInMenuScene() && IsGetPlayerRemoteReady && IsFarBehind();
    if (isMuted) Kordo::Room().SetIsMute(true);
    ApplyInputs(frame);
    if (isMuted) Kordo::Room().SetIsMute(false);
    // Read again after ApplyInputs, because that frame can itself end the pause. In that case the
    // frame counter holds.
    return IsNotWaitInput ? StepEnd::TrimAndAdvance : StepEnd::Hold;
}

// True when the fighters have moved on and the local round should be hurried. Two queued phases
// are enough by themselves. A lone CastNewRound needs 100 waiting inputs from either player: 100
// and 20 hurry, 99 and 99 don't. A lone VersusModeAfterBattle needs 500 frames in player 1's
// buffer.
bool FluxCapacitor::MustCatchUp() const {
    const std::deque<NetPlayerState>& queue = RemoteNetPlayerStateList;
    if (queue.empty() || queue.back() < NetPlayerState::CastNewRound) return false;
    if (LocalNetPlayerState != NetPlayerState::GamePlaying) return false;
    if (queue.size() > 1) return true;
    if (queue.front() == NetPlayerState::CastNewRound) {
        return std::max(GetPlayerRemoteButtonCount_num(0), GetPlayerRemoteButtonCount_num(1)) >= HurryBacklog;
    }
    return queue.front() != NetPlayerState::VersusModeAfterBattle ||
           PlayerManager.player1.inputBuffer.Count() >= WatchingMargin;
}

// Plays many frames within one step, silently, until the game leaves its end state, the phase
// queue empties or the limit is reached.
void FluxCapacitor::CatchUp(std::int64_t& frame) {
    isCatchingUp = true;
    Kordo::Room().SetIsMute(true);
    if (!IsNotWaitInput) DoUpdatePlayFrameInput(0, false);
    for (int played = 0; played < MaxCatchUpFrames && Kordo::IsGameEnd && !RemoteNetPlayerStateList.empty(); ++played) {
        // The first pass uses the frame as it came. Three passes from 700 apply 700, 701 and 702
        // and leave 702, so the caller's advance goes on to 703.
        if (played > 0) ++frame;
        ReadNullInput(1, frame);
        ReadNullInput(2, frame);
        ApplyInputs(frame);
    }
    // A round whose inputs were discarded for the next one's cannot end, and must not go on with those.
    if (HasItem(RemoteNetPlayerStateList, NetPlayerState::CastNewRound)) {
        SetLocalNetPlayerState(NetPlayerState::CastNewRound);
    }
    // Only after the search above, which needs the queue intact.
    RemoteNetPlayerStateList.clear();
    isCatchingUp = false;
    Kordo::Room().SetIsMute(false);
}

// Judged by the first actor alone: 200 waiting is not far, 201 is. An unknown actor counts as -1
// and so is never far behind.
bool FluxCapacitor::IsFarBehind() const { return GetPlayerRemoteButtonCount_num(0) > HiddenBacklog; }

// Offline players and fighters see everything. A spectator needs both histories, and must not be
// far behind while more than one actor is in the room.
bool FluxCapacitor::IsCanSee() const {
    if (!IsNetworkGame() || Kordo::Online().IsFighter()) return true;
    return IsGetPlayerRemoteReady && (Count(Kordo::Room().ActorList()) <= 1 || !IsFarBehind());
}

// Inputs may go straight into the buffer only if they belong to the round on show: the round is
// cast, no later phase is queued, and this player has announced nothing further.
bool FluxCapacitor::IsFollowing(int playerNum) const {
    return NowNetPlayerState == NetPlayerState::CastNewRound && RemoteNetPlayerStateList.empty() &&
           MyNetPlayerState[playerNum] == NetPlayerState::None;
}

// The count comes first, since indexing the map would create a missing entry. Null means no such
// actor or no list yet; an empty list is still returned.
std::deque<NetworkButtonPress>* FluxCapacitor::WaitingInputs(int index) {
    return GetPlayerRemoteButtonCount_num(index) < 0 ? nullptr : &PlayerRemoteButton[Kordo::Room().ActorList()[index]];
}

int FluxCapacitor::GetPlayerRemoteButtonCount_num(int index) const {
    const std::vector<int>& actors = Kordo::Room().ActorList();
    if (!HasIndex(actors, index)) return -1;
    const auto list = PlayerRemoteButton.find(actors[index]);
    return list == PlayerRemoteButton.end() ? -1 : Count(list->second);
}

void FluxCapacitor::ClearWaitingInputs(int playerNum) {
    if (std::deque<NetworkButtonPress>* waiting = WaitingInputs(playerNum)) waiting->clear();
}

// Takes 0 or 1, or -1 for both. The index is zero-based while GetPlayer counts from 1.
void FluxCapacitor::DoPlayerRemoteButton(int player) {
    for (const int index : {0, 1}) {
        std::deque<NetworkButtonPress>* waiting = WaitingInputs(index);
        if (!waiting || (player != -1 && player != index)) continue;
        const FluxPlayerInputBuffer& buffer = PlayerManager.GetPlayer(index + 1)->inputBuffer;
        // A full buffer ends the loop, and the rest keeps its order in the queue for a later call.
        for (; !waiting->empty() && !buffer.IsFull(); waiting->pop_front()) {
            ProcessInput(FrameInput(waiting->front(), FrameInput::NullSelectedOption), index);
        }
    }
}

void FluxCapacitor::ReceiveWatchedInput(int playerNum, NetworkButtonPress buttons) {
    std::deque<NetworkButtonPress>* waiting = WaitingInputs(playerNum);
    if (!waiting || !IsGetPlayerRemoteButton.contains(Kordo::Room().ActorList()[playerNum])) return;
    if (waiting->size() >= MaxWaitingInputs) return FailOnOverflow();

    // A fighter sends inputs only once both have announced the round. The other's word came before its history, then,
    // and was overwritten.
    if (MyNetPlayerState[playerNum] == NetPlayerState::CastNewRound) {
        MyNetPlayerState.fill(NetPlayerState::CastNewRound);
        CommitIfAgreed();
    }
    // Queued after the commit above, because IsFollowing reads states that the commit may change.
    waiting->push_back(buttons);
    if (IsFollowing(playerNum)) {
        DoPlayerRemoteButton(playerNum);
    } else if (StageController::Instance().isRuningScript() &&
               std::min(GetPlayerRemoteButtonCount_num(0), GetPlayerRemoteButtonCount_num(1)) > HurryBacklog) {
        IsSkipIntro = true;
    }
}

// Replaces whatever was queued for the actor. Once the first two actors have delivered, later
// histories are ignored. The given number must be an index into ActorList.
void FluxCapacitor::ReceiveHistory(int playerNum, std::deque<NetworkButtonPress> history) {
    if (IsGetPlayerRemoteReady) return;
    // A history of exactly MaxWaitingInputs still fits, whereas a live input that finds the queue
    // at that size overflows.
    if (history.size() > MaxWaitingInputs) return FailOnOverflow();
    const std::vector<int>& actors = Kordo::Room().ActorList();
    PlayerRemoteButton[actors[playerNum]] = std::move(history);
    IsGetPlayerRemoteButton.insert(actors[playerNum]);
    IsGetPlayerRemoteReady =
        actors.size() > 1 && IsGetPlayerRemoteButton.contains(actors[0]) && IsGetPlayerRemoteButton.contains(actors[1]);
    if (IsFollowing(playerNum)) DoPlayerRemoteButton(playerNum);
}

// Rebuilds the phase queue for someone who arrives mid-match. If both phases end up queued,
// MustCatchUp needs no backlog to say yes once local play has begun.
void FluxCapacitor::CatchUpWithRunningPhase(NetPlayerState state) {
    RemoteNetPlayerStateList.clear();
    if (state >= NetPlayerState::CastNewRound) {
        RemoteNetPlayerStateList.push_back(NetPlayerState::CastNewRound);
        IsSkipIntro = true;
    }
    if (state == NetPlayerState::VersusModeAfterBattle) RemoteNetPlayerStateList.push_back(state);
}

void FluxCapacitor::DropQueuedRoundCasts() { std::erase(RemoteNetPlayerStateList, NetPlayerState::CastNewRound); }

// Afterwards the counts read -1, and live inputs are ignored until a history arrives for their
// actor.
void FluxCapacitor::ForgetWatchedInputs() {
    PlayerRemoteButton.clear();
    IsGetPlayerRemoteButton.clear();
}
