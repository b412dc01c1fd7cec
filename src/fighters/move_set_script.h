/// A fighter's moves: loads a stance's moves and clips, chooses moves from buffered input, plays the basic moves and
/// answers questions about the animation. It sits on the model, below the fighter.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "moves/animation/legacy_control.h"
#include "moves/animation/state_machine_control.h"
#include "moves/move_info.h"
#include "moves/move_set_data.h"

class ControlsScript;
class HitBoxesScript;

/// Buttons that are pressed together.
using ButtonPresses = std::vector<ButtonPress>;

class MoveSetScript : public Component {
public:
    static constexpr float NoBlendingOverride = -1;

    struct State {
        /// Moves started in this jump.
        int totalAirMoves = 0;
        bool animationPaused = false;
        /// The blend time of the next basic move.
        float overrideNextBlendingValue = NoBlendingOverride;
        /// The press buffer, oldest first.
        std::vector<ButtonSequenceRecord> lastButtonPresses;
        float lastTimePress = 0;
        /// The clock of the input windows, in seconds. The fighter sets it on every step.
        float time = 0;
        /// The stance whose moves and clips are loaded.
        std::optional<CombatStances> loadedStance;
        KORDO_STATE_FIELDS(totalAirMoves, animationPaused, overrideNextBlendingValue, lastButtonPresses, lastTimePress,
                           time, loadedStance)
    };
    State state;

    /// The move set's state together with that of its animation control.
    struct Snapshot {
        State state;
        LegacyControl::State legacyControl;
        StateMachineControl::Snapshot stateMachineControl;
        KORDO_FIELDS(state, legacyControl, stateMachineControl)
    };
    void Save(Snapshot& snapshot) const;
    /// Also loads the saved stance again if it has changed since, and poses the model.
    void Restore(const Snapshot& snapshot);

    // The loaded stance. `basicMoves` is never null.
    std::shared_ptr<const BasicMoves> basicMoves = std::make_shared<BasicMoves>();
    std::vector<Ref<MoveInfo>> attackMoves;
    /// The attack moves in the order in which they are tested: last authored first. No entry is null.
    std::vector<Ref<MoveInfo>> moves;
    std::vector<const BasicMoveInfo*> basicMoveList;
    Ref<MoveInfo> intro, outro, StandardStatus;

    Handle<ControlsScript> controlsScript;
    Handle<HitBoxesScript> hitBoxesScript;
    /// One of the two exists, by the character's animation type.
    Handle<LegacyControl> legacyControl;
    Handle<StateMachineControl> stateMachineControl;

    // Set-up and stances (move_set/stances.cpp)

    /// Loads the first stance. The fighter must have its character and its side by then.
    void Init();
    /// A stance that the character lacks is ignored.
    void ChangeMoveStances(CombatStances newStance);
    /// Registers the stance's clips with a fresh animation control.
    void fillMoves();
    void setBasicMoveAnimation(const BasicMoveInfo& basicMove);
    /// Without `length` the clip's own counts.
    void attachAnimation(const Ref<AnimationClip>& clip, const std::string& animName, float speed, WrapMode wrapMode,
                         std::optional<float> length = std::nullopt);
    /// These are definitions: cast them, or play a copy.
    const Ref<MoveInfo>& GetIntro() const { return intro; }
    const Ref<MoveInfo>& GetOutro() const { return outro; }
    const Ref<MoveInfo>& GetStandardStatus() const { return StandardStatus; }

    // Choosing a move (move_set/move_choice.cpp, move_set/move_conditions.cpp)

    /// A copy of the move that this input performs, or null. Moves with a motion come first; unless one of those is
    /// found, the press is then recorded in the buffer.
    Ref<MoveInfo> GetMove(ButtonPresses buttonPress, float charge, const MoveInfo* currentMove, bool inputUp,
                          bool forceExecution = false, bool isAddLastButtonPresses = true);
    /// A copy of `move` when the input performs it now, or null. May sort `buttonPress`.
    Ref<MoveInfo> TestMoveExecution(const MoveInfo& move, const MoveInfo* currentMove, ButtonPresses& buttonPress,
                                    bool inputUp, bool fromSequence, bool forceExecution = false);
    /// A copy of the move that follows without input, or null.
    Ref<MoveInfo> GetNextMove(const MoveInfo& currentMove) const;
    /// Whether the fighter could perform the move now, whatever the input.
    bool ValidateMoveExecution(const MoveInfo& move) const;
    /// The buttons that execute the move for this fighter: a fast recovery's direction depends on where it lies.
    ButtonPresses ExecutionButtons(const MoveInfo& move) const;
    static Ref<MoveInfo> InstantiateMove(const MoveInfo* move);
    static Ref<MoveInfo> InstantiateMove(const Ref<MoveInfo>& move) { return InstantiateMove(move.get()); }

    void ChkAddLastButtonPresses(ButtonPress aButtonPress, bool forceExecution, bool inputUp, float charge);
    /// Whether the presses end in the sequence.
    static bool ChkButtonSequence(const MoveInfo& move, std::span<const ButtonPress> buttonPressesList,
                                  std::span<const ButtonPress> buttonSequence);
    void ClearLastButtonSequence();
    /// Keeps only the newest press.
    void ClearLastOneButtonSequence();
    static bool checkExecutionState(std::span<const ButtonPress> /*buttonPress*/, bool /*inputUp*/) { return true; }
    static bool CompareBlockButtons(ButtonPress button);
    static bool CompareParryButtons(ButtonPress button);

    bool HasMove(std::string_view moveName) const { return searchMove(moveName, moves); }
    static bool searchMove(std::string_view moveName, std::span<const Ref<MoveInfo>> candidates);
    /// Whether an open link lists the move; with `ignoreConditions`, one that waives the conditions.
    static bool searchMove(std::string_view moveName, std::span<const FrameLink> frameLinks,
                           bool ignoreConditions = false);
    /// Whether a link lists the move at that frame, or in the buffer time before its window.
    static bool searchMove(std::string_view moveName, std::span<const FrameLink> frameLinks, int currentFrame);

    bool hasEnoughGauge(float gaugeNeeded) const;
    bool hasEnoughRage(float rageNeeded) const;
    /// With `bypassCrouchStance` a standing fighter meets a condition on any state.
    bool ValidateMoveStances(const PlayerConditions& conditions, const ControlsScript& cScript,
                             bool bypassCrouchStance = false) const;
    static bool ValidadeBasicMove(const PlayerConditions& conditions, const ControlsScript& cScript);
    /// True in the second half of getting up.
    bool IsStateStandUp() const;

    // Basic moves (move_set/basic_moves.cpp)

    /// Null when the fighter lacks it.
    const BasicMoveInfo* GetBasicAnimationInfo(BasicMoveReference reference) const;
    /// The name that clip 1 to 6 plays under; the first clip's when that one is missing.
    static const std::string& GetAnimationString(const BasicMoveInfo& basicMove, int clipNum);
    bool IsBasicMovePlaying(const BasicMoveInfo& basicMove) const;
    /// None of these restarts a clip that is playing, unless `replay` is set.
    void PlayBasicMove(const BasicMoveInfo& basicMove, bool replay = false);
    void PlayBasicMove(const BasicMoveInfo& basicMove, std::string_view clipName, bool replay = false);
    void PlayBasicMove(const BasicMoveInfo& basicMove, std::string_view clipName, float blendingTime,
                       bool replay = false);
    void PlayBasicMove(const BasicMoveInfo& basicMove, std::string_view clipName, float blendingTime, bool replay,
                       bool hideHitBoxes);
    /// A string literal would be taken for `replay`.
    void PlayBasicMove(const BasicMoveInfo&, const char*) = delete;

    // Animation (move_set/move_animation.cpp)

    /// Advances the animation by one simulated frame and poses the model.
    void DoFixedUpdate();
    bool IsAnimationPlaying(std::string_view animationName) const {
        return !animationName.empty() && CurrentAnimationName() == animationName;
    }
    /// A state machine also counts a clip that is fading out, down to `weight`.
    bool IsAnimationPlaying(std::string_view animationName, float weight) const;
    /// Empty when no clip is current.
    std::string_view CurrentAnimationName() const;
    bool AnimationExists(std::string_view animationName) const;
    /// Seconds; 0 for an unknown name.
    float GetAnimationLengh(std::string_view animationName) const;
    void PlayAnimation(std::string_view animationName, float blendingTime, float normalizedTime = 0);
    void StopAnimation(std::string_view animationName);
    /// A speed below 1 counts as a pause.
    void SetAnimationSpeed(float speed);
    void SetAnimationSpeed(std::string_view animationName, float speed);
    void SetAnimationNormalizedSpeed(std::string_view animationName, float normalizedSpeed, bool isSet);
    float GetAnimationSpeed() const;
    /// Ends a pause.
    void RestoreAnimationSpeed();
    void PausePlayAnimation(bool pause, float animSpeed = 0);
    /// How far the clip has moved the model since the last call.
    Vector3 GetDeltaPosition();
    void SetStateMachineMirror(bool toggle);
    static float GetAnimationTime(int animFrame, const MoveInfo* move);
    static float GetAnimationNormalizedTime(int animFrame, const MoveInfo* move);
    /// Fits the running move's length to its clip at that speed.
    void updateCurrentMoveFrames(float speed);

private:
    const MoveSetData* FindStance(CombatStances stance) const;
    void LoadStance(const MoveSetData& moveSet);
    void WarnOfAuthoringFaults() const;
    void ResetAnimationControl();
    Ref<MoveInfo> AttachCinematic(const Ref<MoveInfo>& move, const std::string& name);

    bool CanAfford(const MoveInfo& move, bool needsRageMode) const;
    bool MeetsConditions(const MoveInfo& move, bool bypassCrouchStance) const;
    bool IsAllowed(const MoveInfo& move, const MoveInfo* currentMove) const;
    bool MatchesMotion(const MoveInfo& move) const;
    bool MatchesButtons(const MoveInfo& move, const ButtonPresses& buttonPress, bool inputUp) const;
    Ref<MoveInfo> FirstExecutable(const MoveInfo* currentMove, ButtonPresses& buttonPress, bool inputUp,
                                  bool fromSequence, bool forceExecution);
    void LogSequence(const ButtonPresses& buttonPress) const;

    void _playBasicMove(const BasicMoveInfo& basicMove);
    void SpawnBasicMoveEffect(const ParticleInfo& effect);
};
