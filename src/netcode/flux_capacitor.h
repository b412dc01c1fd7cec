/// The frame loop: the one driver of simulated frames, in menus, offline fights and online fights alike.
/// docs/netcode.md tells how its pieces work together; each has a source file under netcode/loop.
#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "input/input_table.h"
#include "netcode/flux_player.h"
#include "netcode/net_player_state.h"
#include "netcode/protocol/network_message.h"
#include "netcode/rec_input_frame.h"
#include "platform/base/event.h"

class CharacterInfo;
class MultiplayerAPI;

/// One player's input of one frame, as the fighters and screens read it.
struct FrameTables {
    InputTable previous;
    InputTable current;
    /// Only on the frame that introduces the option.
    std::optional<std::int8_t> selectedOption;
};

/// Who is ahead when a round ends. The numbers travel between peers.
enum class WinLoseState : std::uint8_t { Draw = 0, Player1 = 1, Player2 = 2, Undecided = 255 };

/// Tests and the simulator set the loop up through this, where no caller of the game may; defined with them.
struct FluxCapacitorTestAccess;

/// Owns the online match's phase: the screens, the room and the readers change it only through the operations of
/// the phase handshake below, each of which does all that its change of phase needs.
class FluxCapacitor : public Tracked {
public:
    static constexpr int MaxBufferedFrames = 65000;
    /// OpRealInputNum while no report of the peer's lead is pending.
    static constexpr float NoReportedLead = 1000;
    /// The most inputs that a spectator keeps waiting for one fighter: over twenty minutes' worth.
    static constexpr std::size_t MaxWaitingInputs = 90000;

    explicit FluxCapacitor(std::int64_t currentFrame = 0);

    // The loop (loop/flux_capacitor.cpp)

    void Initialize(std::int64_t currentFrame = 0);
    /// Restarts the frame counter and empties both buffers.
    void InitCurrentFrame();
    /// Once per fixed step, after the controllers.
    void DoFixedUpdate();
    /// Freezes the loop for good: whoever needs frames then applies them one by one.
    void StopAllUpdate() { IsStopAllUpdate = true; }
    bool IsNetworkGame() const;
    /// The option goes into that player's next frame input.
    void RequestOptionSelection(int player, std::int8_t option);
    void ReadInputs(std::int64_t frame);
    void ReadNullInput(int player, std::int64_t frame);
    void UpdateInputController();
    /// The loop has no work of its own at either moment.
    void OnRoundBegin(int /*round*/) {}
    void OnRoundEnds(const CharacterInfo* /*winner*/, const CharacterInfo* /*loser*/) {}
    const FluxPlayerManager& GetPlayerManager() const { return PlayerManager; }
    std::int64_t GetPlayFrame() const { return playFrame; }
    std::int64_t GetNowApplyFrame() const { return NowApplyFrame; }
    /// This instance takes part in an online match, from character selection on.
    bool IsInOnlineMatch() const { return IsOnlineController; }
    /// A player asked to skip the stage's intro; the next round's cast forgets it.
    void RequestIntroSkip() { IsSkipIntro = true; }
    void ForgetIntroSkip() { IsSkipIntro = false; }

    // Message intake (loop/message_intake.cpp)

    /// Forgets what an earlier connection delivered.
    void ChkInit();
    void SetMultiplayerAPIOnMessage(MultiplayerAPI& api);
    /// Only queues the message for the next step.
    void OnMessageReceived(const Bytes& bytes);
    void ProcessReceivedNetworkMessages();
    bool IsCanReceivedInput() const { return ChkSameNetPlayerState() && !IsNotWaitInput; }
    void ProcessInputBufferMessage(const InputBufferMessageContent& message);
    void ProcessSelectionOptionMessage(const SelectOptionBufferMessage& message);
    /// Appends to that fighter's buffer: remote inputs carry no frame number, their order gives it.
    void ProcessInput(FrameInput frameInput, int sendPlayerNum);
    /// Ends a connection that delivered more than can be kept. Dropping an input instead would split the fight.
    void FailOnOverflow();
    /// The sender of the message being processed, and its index in the room; -1 for a stranger.
    int GetSendActorID() const { return SendActorID; }
    int GetSendPlayerNum() const { return SendPlayerNum; }
    /// What the peer reported of its lead, in frames.
    void TakeReportedLead(int lead) { OpRealInputNum = static_cast<float>(lead); }

    // One frame (loop/simulated_frame.cpp, loop/round_end.cpp, loop/screen_step.cpp)

    /// Plays one frame. What it does to the fight depends only on the number, the buffers and the fight's state.
    void ApplyInputs(std::int64_t currentFrame);
    void GetFrameInputs(int player, std::int64_t frame, FrameTables& tables) const;
    /// Whether that input may be repeated in place of a missing one.
    bool ChkTryInput(int player, const FrameInput& frameInput) const;
    void ExecuteSynchronizedDelayedActions();
    void ClearDelayedSynchronizedActions();
    void UpdatePlayerMoveScript(int player);
    void UpdatePlayerMoveSet(int player);
    void UpdatePlayer(int player, const InputTable& previous, const InputTable& current, float time);
    void ChkPlayerDead();
    void UpdateTimer();
    /// Steps the screens, the HUD and the stage script through the installed screen step (netcode/screen_step.h,
    /// in loop/screen_step.cpp). The screens may mark presses as used in the previous tables.
    void UpdateGUI(FrameTables& player1, FrameTables& player2);
    void ChkTryMode();
    /// The frame being applied is a prediction.
    bool IsPredictedFrame() const { return IsFake; }
    bool IsInTryMode() const { return IsTryMode; }
    /// After each frame in which the fighters stepped, be it confirmed, predicted or simulated again.
    Event<std::int64_t>& OnFightFrame() { return fightFrames; }

    // Phase handshake (loop/phase_handshake.cpp)

    void SetLocalNetPlayerState(NetPlayerState state, bool isRoomMgrSend = false);
    void SetRemotePlayerState(int playerNum, NetPlayerState state);
    /// A fighter's phase message. A spectator without that fighter's history only notes the phase.
    void ReceivePhase(int playerNum, int actorId, NetPlayerState state);
    /// Commits the phase.
    void DoSetNetPlayState(NetPlayerState state, bool isNetSend);
    void SendMyState(int actorId);
    /// Back to the room, without a commit.
    void SetRoomNetPlayerState();
    void SetNetState_IsNotWaitInput(NetPlayerState state) { IsNotWaitInput = state != NetPlayerState::CastNewRound; }
    void SetIsNotWaitInput(bool flag) { IsNotWaitInput = flag; }
    bool ChkSameNetPlayerState() const { return MyNetPlayerState[0] == MyNetPlayerState[1]; }
    bool ChkCanInput() const { return ChkSameNetPlayerState(); }
    bool ChkNowNetPlayerState(NetPlayerState state) const { return NowNetPlayerState == state; }
    void ChkSetWinLoseState();
    NetPlayerState GetNowNetPlayerState() const { return NowNetPlayerState; }
    /// The further of the phase committed last and the one that the first fighter has announced since.
    NetPlayerState GetLeadingPhase() const { return std::max(NowNetPlayerState, MyNetPlayerState[0]); }
    /// True outside the fight phases, where frames are applied without the peer.
    bool IsOutsideFightPhases() const { return IsNotWaitInput; }
    WinLoseState GetLocalWinLoseState() const { return LocalWinLoseState; }
    void TakeRemoteWinLoseState(WinLoseState state) { RemoteWinLoseState = state; }

    /// The participant takes part in the match that the room begins.
    void EnterMatchFlow();
    /// The participant leaves the match's flow, which stops counting the frames without a connection.
    void LeaveMatchFlow();
    /// Leaves the match's flow and restarts the frame counter; the phase stays as it is.
    void LeaveOnlineMatch();
    /// A room has been entered or made: its phase is committed, and nothing of an earlier match is queued.
    void EnterRoom();
    /// The first fighter ends the match for everybody: the room's phase is committed and sent to all.
    void CloseMatchForAll();
    /// Announces the round's cast; frames wait for the peer from here on.
    void AnnounceRoundCast();
    /// A round has been cast: an intro skip is spent, and a recording starts again.
    void ResetForNewRound();
    /// A fighter goes on to another battle on the loaded stage: its loading counts as ended.
    void SkipToBattleLoaded();
    /// A spectator follows the fighters to another battle on the loaded stage.
    void FollowToBattleLoaded();
    /// Restarts the frame counter and applies frames without the fighters' inputs, as between rounds.
    void RestartOutsideFightPhases();

    // Pacing between the fighters (loop/pacing.cpp)

    bool SendPlayerMessage(std::int64_t frame);
    void ChkSendConfirmedInputBuffer();
    /// How many more frames the local fighter's buffer holds than the peer's; never negative.
    std::int64_t LocalLead() const;

    // Spectators (loop/spectator.cpp)

    /// -1 when there is no list for the actor at that index of the room.
    int GetPlayerRemoteButtonCount_num(int index) const;
    /// Moves the waiting inputs of the fighter at that index, or of both for -1, into the buffers as far as they fit.
    void DoPlayerRemoteButton(int player);
    /// Takes a fighter's input. Without that fighter's history there is nothing to append it to, and it is dropped.
    void ReceiveWatchedInput(int playerNum, NetworkButtonPress buttons);
    void ReceiveHistory(int playerNum, std::deque<NetworkButtonPress> history);
    /// Forgets that fighter's waiting inputs, which belong to a round that is over.
    void ClearWaitingInputs(int playerNum);
    /// Whether that fighter's inputs belong to the round that this spectator is playing.
    bool IsFollowing(int playerNum) const;
    /// False while a spectator is catching up and presentation effects should stay hidden.
    bool IsCanSee() const;
    /// Whether that actor's history since the round's cast has arrived.
    bool HasHistoryOf(int actorId) const { return IsGetPlayerRemoteButton.contains(actorId); }
    /// The fighters' phases that the spectator's own flow has not reached yet.
    bool HasQueuedPhases() const { return !RemoteNetPlayerStateList.empty(); }
    /// A spectator that joins a match under way queues the round, or the after-battle screen, that runs there.
    void CatchUpWithRunningPhase(NetPlayerState state);
    /// An earlier round that is still queued cannot be played from the values that came for the next one.
    void DropQueuedRoundCasts();
    /// Forgets the fighters' histories, before they are asked for anew.
    void ForgetWatchedInputs();
    void ForgetHistoriesReady() { IsGetPlayerRemoteReady = false; }

    // Prediction (loop/prediction.cpp)

    /// Plays the confirmed frames and, with `isForceOne`, predicts until `aWaitFrameNum` own frames are left.
    void DoUpdatePlayFrameInput(int aWaitFrameNum, bool isForceOne);
    /// Rollback is active for this round.
    bool UsesRollback() const { return IsUseRollback; }

    // Recording (loop/replay.cpp)

    void DoClearRecInputFrame() { RecInputFrame.ClearRec(); }
    bool DoRec() { return RecInputFrame.DoRec(); }
    /// Starts a new round that replays the recording. False, with nothing changed, when that cannot be loaded.
    bool DoReRec();
    /// Records the inputs of every frame that is played for good from now on.
    void StartRecording() { IsHasRecord = true; }
    const GRecInputFrame& GetRecInputFrame() const { return RecInputFrame; }
    bool IsReplaying() const { return IsPlayRecording; }
    /// Frames replayed per step.
    int GetRecSpeed() const { return RecSpeed; }

private:
    friend struct FluxCapacitorTestAccess;

    /// How a step leaves the buffers and the frame counter.
    enum class StepEnd { Hold, Advance, TrimAndAdvance };
    /// The longer and the shorter stream: on a fighter, its own and the peer's.
    struct Streams {
        FluxPlayerInputBuffer& local;
        FluxPlayerInputBuffer& remote;
    };
    struct ReceivedMessage {
        Bytes bytes;
        int sender = 0;
    };

    void CheckAbandonedNetworkGame();
    StepEnd StepOffline(std::int64_t frame);
    StepEnd StepOnline(std::int64_t& frame);
    StepEnd StepPausedOnline();
    StepEnd StepFighterBetweenRounds(std::int64_t frame);
    StepEnd StepFighterInRound(std::int64_t& frame);
    StepEnd StepSpectator(std::int64_t& frame);
    StepEnd StepSpectatorBetweenRounds(std::int64_t frame);
    StepEnd StepReplay(std::int64_t& frame);

    void RecordFrame(std::int64_t frame);
    void CheckIntroSkip(std::int64_t frame);
    void StepFighters(std::int64_t frame);
    void StepSecondaryBones(std::int64_t frame);
    float FrameTime(int player, std::int64_t frame) const;
    FrameInput InputOrStandIn(const FluxPlayer& player, std::int64_t frame) const;

    bool CommitIfAgreed();
    void CastOnlineRound();
    void QueueFightersPhase(NetPlayerState state);

    bool ReadAndSend(std::int64_t frame);
    void BurstAfterStall(std::int64_t& frame);
    void CheckLocalLead();

    std::deque<NetworkButtonPress>* WaitingInputs(int index);
    bool IsFarBehind() const;
    bool MustCatchUp() const;
    void CatchUp(std::int64_t& frame);

    Streams ChooseStreams();
    void ResolvePrediction(const Streams& streams, bool isForceOne);
    bool IsPredictionWrong(const FluxPlayerInputBuffer& remote) const;
    void AcceptPrediction();
    void RestorePrediction();
    std::optional<int> SpectatorMargin(const Streams& streams, int waitFrames);
    bool PlayConfirmedFrames(const Streams& streams, int waitFrames);
    void Predict(const Streams& streams, int waitFrames);
    void EndRollback();
    void TrimBuffers();

    // The loop

    FluxPlayerManager PlayerManager;
    /// The next frame that the online driver plays for good.
    std::int64_t playFrame = 0;
    std::int64_t NowApplyFrame = 0;
    /// The highest frame applied since the counter restarted.
    std::int64_t MaxApplyFrame = -1;
    /// Freezes the loop altogether.
    bool IsStopAllUpdate = false;
    /// This instance takes part in an online match, from character selection on.
    bool IsOnlineController = false;
    bool FPreIsNetworkGame = false;
    bool IsSkipIntro = false;
    /// Consecutive steps of the network mode without a live online fight.
    int ChkNetworkGameCount = 0;

    // Message intake

    /// The sender of the message being processed, and its index in the room; -1 for a stranger.
    int SendActorID = 0;
    int SendPlayerNum = 0;

    // One frame

    /// The frame being applied is a prediction, and one such frame would have ended the round.
    bool IsFake = false;
    bool IsFakeGameEnd = false;
    bool IsTryMode = false;
    Event<std::int64_t> fightFrames;

    // Phase handshake

    /// What each fighter has announced. A phase is committed when the two agree, and both then return to None.
    std::array<NetPlayerState, 2> MyNetPlayerState{};
    NetPlayerState LocalNetPlayerState = NetPlayerState::None;
    /// On a spectator, the fighters' phases that its own flow has not reached yet, oldest first.
    std::deque<NetPlayerState> RemoteNetPlayerStateList;
    /// The phase committed last.
    NetPlayerState NowNetPlayerState = NetPlayerState::None;
    bool IsStateChange = false;
    /// True outside the fight phases, where frames are applied without the peer.
    bool IsNotWaitInput = false;
    WinLoseState LocalWinLoseState = WinLoseState::Draw;
    WinLoseState RemoteWinLoseState = WinLoseState::Draw;

    // Pacing between the fighters

    /// How many own frames the driver leaves unplayed: the input delay, plus the one kept as the previous input.
    int WaitFrameNum = 2;
    /// Not enforced: a prediction may run to any depth.
    int MaxPlayInputFrameCount = 10;
    int WaitConfirmedInputBufferNum = 1;
    std::vector<FrameInput> FConfirmedInputBuffer;
    /// The lead that the peer reported last, in frames.
    float OpRealInputNum = NoReportedLead;
    /// The next step reads no local frame.
    bool IsStopRealInput = false;
    bool FIsToStopRealInput = false;
    float FToStopRealInputTime = 0;
    bool FIsChkInput = false;
    float FChkInputTime = 0;

    // Spectators

    /// By actor, the fighter's inputs that are not in its buffer yet.
    std::map<int, std::deque<NetworkButtonPress>> PlayerRemoteButton;
    /// The actors whose history has arrived.
    std::set<int> IsGetPlayerRemoteButton;
    bool IsGetPlayerRemoteReady = false;
    /// How many frames must be buffered before a round starts to play.
    int FViewPlayerWaitFrame = 0;

    // Prediction

    /// Rollback is allowed, and is active for this round.
    bool IsHasRollback = true;
    bool IsUseRollback = false;
    bool ChkGameEnd = false;

    // Recording

    GRecInputFrame RecInputFrame;
    bool IsHasRecord = false;
    bool IsPlayRecording = false;
    /// Frames replayed per step.
    int RecSpeed = 0;

    std::deque<ReceivedMessage> receivedMessages;
    std::size_t receivedByteCount = 0;
    bool hasOverflowed = false;
    bool isCatchingUp = false;
    /// How often the counter has restarted: a frame can restart it, and whoever applied the frame must then stop.
    int restartCount = 0;
    /// Kept between frames only for their memory.
    std::array<FrameTables, FluxPlayerManager::NumberOfPlayers> frameTables;
    std::array<std::optional<std::int8_t>, FluxPlayerManager::NumberOfPlayers> selectedOptions;
};

namespace Kordo {

/// Made with the manager's kept object, and null before.
inline std::unique_ptr<FluxCapacitor> fluxCapacitor;

}  // namespace Kordo
