/// The live fighter, on the objects "Player1" and "Player2". The frame loop drives it; the work is in controls/, one
/// file for each group below.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/config/fight_options.h"
#include "fighters/character_info.h"
#include "fighters/controls_state.h"
#include "fighters/model_tint.h"
#include "platform/scene/scene_object.h"

class CameraScript;
class EffectMirrorController;
class HeadLookScript;
class HitBoxesScript;
class InputTable;
class ItemEnable;
class MoveSetScript;
struct MoveParticleEffect;
class PhysicsScript;
class ProjectileMoveScript;

KORDO_ENUM(UsingParticleType, RageParticle, MoveParticle);

class ControlsScript : public Component {
public:
    /// A rotation speed that completes a turn within one step.
    static constexpr float InstantTurn = 100;

    using State = ControlsState;
    State state;
    /// The live projectiles that this fighter cast. Snapshots keep this list beside `state`.
    std::vector<Handle<ProjectileMoveScript>> projectiles;
    /// Makes the model show what `state` says after a restore: highlight, rage material, head look and body parts.
    void OnStateRestored();

    // Fixed for the battle by Init
    int playerNum = 0;
    bool FIsStart = false;
    /// The model, a child of this object.
    Handle<SceneObject> character;
    Handle<SceneObject> opponent;
    /// This battle's copies of the two characters.
    Ref<CharacterInfo> myInfo;
    Ref<CharacterInfo> opInfo;
    Handle<PhysicsScript> myPhysicsScript;
    Handle<MoveSetScript> myMoveSetScript;
    Handle<HitBoxesScript> myHitBoxesScript;
    Handle<ControlsScript> opControlsScript;
    Handle<PhysicsScript> opPhysicsScript;
    Handle<HitBoxesScript> opHitBoxesScript;
    Handle<CameraScript> cameraScript;
    Handle<HeadLookScript> headLookScript;
    /// What the clip of an AnimationFile shot moves. Made at the first such shot.
    Handle<SceneObject> cameraParent;
    std::vector<Handle<ItemEnable>> m_ItemEnables;
    std::vector<Handle<EffectMirrorController>> EffectMirrorControllers;
    std::vector<RageParticleData> rageSystemParticle;
    /// The character has no skins, so a mirror match tints player 2.
    bool DoBaseKordoSkinning = false;

    /// Taken from the controller at each round's start.
    bool IsCPU = false;
    /// The greater number's hit checks run first: 2 in a step that queued a throw, else 1.
    int HitAction_SortNo = 1;
    /// Lines of the debug overlay.
    std::string aiDebugger;
    std::string ComboHitsInfo;

    PhysicsScript& Physics() const { return *myPhysicsScript; }
    MoveSetScript& MoveSet() const { return *myMoveSetScript; }
    HitBoxesScript& HitBoxes() const { return *myHitBoxesScript; }
    HitBoxesScript* getHitBoxesScript() const { return myHitBoxesScript; }
    Ref<MoveInfo> GetIntro() const;
    /// 1 while facing +x, else -1.
    int Facing() const { return -state.mirror; }
    /// An offset whose x means forward, in world axes.
    Vector3 InFacing(Vector3 offset) const { return {offset.x * static_cast<float>(Facing()), offset.y, offset.z}; }
    Vector3 TPosition() const { return Object().Position(); }
    void SetTPosition(Vector3 position) { Object().SetPosition(position); }
    bool IsStunned() const { return state.currentSubState == SubStates::Stunned; }
    /// In hit stun or block stun.
    bool IsHeldByStun() const { return IsStunned() || state.blockStunned; }
    const CharacterDebugInfo& debugInfo() const;

    // Set-up and resets (controls/setup.cpp)

    void Init();
    /// Goes to the start position with full starting life.
    void InitState();
    /// Forgets the last round's inputs and changes to the physics.
    void SetInit();
    /// Clears stun, combo and death between rounds.
    void ResetData(bool resetLife);
    void ClearState();
    /// Plays the stance's standard-status move, with `delayKill` only for a moment; without such a move, idles.
    void PlayStandardStatus(bool delayKill);

    // One frame, in this order, each for both fighters (controls/step.cpp, controls/hit_checks.cpp)

    void DoFixedUpdate(const InputTable& previousInputs, const InputTable& currentInputs, float aTime);
    /// Runs the hit checks that this step queued.
    void ChkHitAction();
    /// Applies forces.
    void Update2();
    /// Pushes the fighters apart.
    void Update3();
    void DoFixedStun(const InputTable& previousInputs, const InputTable& currentInputs);

    bool isAxisRested(const InputTable& currentInputs) const;
    void shake();
    void shakeCam();

    // Facing and the model (controls/facing.cpp)

    void validateRotation();
    void testCharacterRotation(float rotationSpeed, bool forceMirror = false);
    void fixCharacterRotation();
    /// A legacy model flips whatever `toggle` says.
    void ForceMirror(bool toggle);
    void InvertRotation() { state.standardYRotation = -state.standardYRotation; }
    void ToggleHeadLook(bool flag);
    void RePlayAnimation();
    void PausePlayAnimation(bool pause, float animSpeed = 0);
    void HighlightOn(SceneObject& target, bool flag);
    void HighlightOff();

    // Input (controls/input_translation.cpp, controls/move_buffer.cpp)

    /// True when the input asked for a move.
    bool translateInputs(const InputTable& previousInputs, const InputTable& currentInputs);
    /// Starts the stored move when it may start.
    void resolveMove();
    /// Stores the move that these presses ask for, if there is one with uses left.
    bool testMoveExecution(ButtonPress buttonPress, bool inputUp);
    bool testMoveExecution(std::span<const ButtonPress> buttonPresses, bool inputUp);
    /// Buffers the move, which is this fighter's own copy, until it may start.
    void StoreMove(Ref<MoveInfo> move);
    /// False when one of the move's counted projectiles has no uses left.
    bool CheckCountLimit(const MoveInfo& move) const;
    /// False for a stun-breaking move that comes too late.
    bool IsLife(const MoveInfo& move) const;
    /// The diagonal of two directions, or NoDirection.
    static ButtonPress CombinButtonPress(ButtonPress horizontal, ButtonPress vertical);

    // Moves (controls/move_reader.cpp, controls/move_spawns.cpp, controls/camera_shots.cpp, controls/hit_checks.cpp,
    // controls/hit_stop.cpp)

    /// Stores a copy of the move, or with `overrideCurrentMove` starts it at once.
    void CastMove(const Ref<MoveInfo>& move, bool overrideCurrentMove = false, bool forceGrounded = false,
                  bool castWarning = false);
    /// `move` is this fighter's own copy, or null.
    void SetMove(Ref<MoveInfo> move);
    void ReadMove(Ref<MoveInfo> move, const InputTable& previousInputs, const InputTable& currentInputs);
    void KillCurrentMove(bool byHurt = false);
    void CustomParticle(std::span<MoveParticleEffect> particleEffects, UsingParticleType usingParticleType,
                        const MoveInfo& move);
    /// Ends this fighter's camera shot, if it has one.
    void ReleaseCam();
    /// Queues a check of one of the move's own hits.
    void SetHitAction(const Ref<MoveInfo>& move, Hit& hit);

    // Spawned objects (controls/move_spawns.cpp)

    void DestroyObj(SceneObject* spawned);
    void DestroyObj(SceneObject* spawned, float seconds);
    void AddAllObjStack(SceneObject* spawned);

    // Guarding and taking hits (controls/guard.cpp, controls/taking_hits.cpp, controls/hit_stop.cpp).
    // `remainingFrames` is what is left of the attacker's move; an empty `location` shows no spark.

    /// Whether the hit can touch this fighter as it is now.
    bool ValidateHit(const Hit& hit);
    bool TestBlockStances(HitType hitType);
    bool TestParryStances(HitType hitType);
    /// Raises the guard if the fighter is ready to block, or drops it.
    void CheckBlocking(bool flag);
    void GetHitBlocking(const std::shared_ptr<Hit>& hit, int remainingFrames, const Contact& location);
    void GetHitParry(const std::shared_ptr<Hit>& hit, int remainingFrames, const Contact& location);
    void GetHit(const std::shared_ptr<Hit>& hit, int remainingFrames, const Contact& location);

    /// Starts a pull that brings the two body parts together.
    void PullTowardsOpponent(const PullIn& pull, BodyPart ownPart, BodyPart opponentPart);
    /// The spark, sound and shake of a contact. Gives the spark, if there is one.
    SceneObject* ShowHitEffects(const HitTypeOptions& effects, const Hit& hit, const Contact& location);
    /// Lets strikes connect again after the time that the effects give; `freezingTime` serves for `autoHitStop`.
    void QueueResetHit(const HitTypeOptions& effects, const Hit& hit, float freezingTime);

    void HitPause(float animSpeed = 0);
    /// Pauses for as long as that hit freezes.
    void HitPauseFor(const Hit& hit);
    void HitUnpause();
    /// Seconds.
    static float GetHitFreezingTime(const Hit& hit);
    static float GetHitFreezingTime(HitStrengh hitStrength);
    /// Percent.
    static float GetHitAnimationSpeed(const Hit& hit);
    /// The name of the reaction's clip for the hit's strength.
    static std::string GetHitAnimation(const BasicMoveInfo& hitMove, const Hit& hit);
    /// Stretches the time until this fighter can be struck again.
    float getSpaceBetweenHitsTimes(const Hit& hit) const;
    static Vector3 GetParticleSpawnPoint(HitEffectSpawnPoint spawnPoint, const ContactPoints& locations);

    // Damage and stun (controls/meters.cpp, controls/stun.cpp)

    /// Applies the mode's and the buffs' modifiers first. Both forms return false; a death shows in `state.isDead`.
    bool DamageMe(float damage, bool doesntKill);
    bool DamageMe(float damage);
    /// The damage as this fighter's buffs change it.
    float BuffedDamage(float damage) const;
    void DamageByBuff(float damage, bool doesntKill) { DamageMe(damage, doesntKill); }
    /// Knocks the fighter down and gives the seconds until it stands again.
    float AdjustKnockdownVariables(const SubKnockdownOptions& knockdownOptions);
    void ApplyStun(const InputTable& previousInputs, const InputTable& currentInputs);
    void ReleaseStun(bool isForce);

    // Gauge and rage (controls/meters.cpp)

    void AddGauge(float gaugeGain);
    void RemoveGauge(float gaugeLoss);
    void AddRagePower(float ragePowerGain);
    void RemoveRagePower(float power);
    /// One step's drain; ends rage mode when nothing is left.
    void RemoveRagePower();
    void StartRageMode();
    void EndRageMode();
    void RefillLife();
    void RefillGauge();
    void RefillRage();

    // Rage and buff effects (controls/rage_effects.cpp)

    /// Makes the character's rage effects, switched off. They last for the whole battle.
    void CreateRageParticles();
    /// One step of the effects' timing.
    void StepRageParticles();
    void EnableRageParticle(bool enable);
    void CheckingRageParticle();
    int getRageParticleCurrentFrame() const;
    void RageParticleMirror(int mirror);
    void AddMaterialWhenRaged(bool enable);
    void ClearRageParticle() { rageSystemParticle.clear(); }
    /// Spawns an effect on this fighter. Of an effect on several bones, it gives the last.
    std::optional<RageParticleData> CreateRangeEffectParticle(const RageParticleEffect& rangeEffect, bool loop = false,
                                                              bool enableEffect = true);
    static void HandleOrrinParticleMirror(float effectMirror, SceneObject* tmp);
    static void BuffParticleMirror(int p_mirror, SceneObject* obj);
    static void SetDataForParticleMirror(SceneObject* tmp, const RageParticleEffect& data);

    // The end of a round (controls/round_end.cpp; the training reset in controls/setup.cpp)

    /// On the loser: credits the round, then goes on to the next or ends the match.
    void EndRound();
    /// Ends a slow-motion KO and leads to EndRound.
    void ReturnTimeScale();
    void ResetTimeScale();
    /// On player 1.
    void DrawGame();
    void NewRound();
    void NewRoundFade();
    void DrawGameFade();
    void StartNewRound();
    void StartDrawGame();
    void EndGame();
    void SetMoveToOutro();
    /// Retires both fighters' projectiles.
    void SkipIntrolClear();
    /// Training only.
    void DoRestCharacterPosition(TStartPosition movePos);

private:
    // controls/setup.cpp
    void LinkOpponent();
    void RefillStartingLife();
    void MoveToStart(TStartPosition position);
    void CreateModel();
    void AddHeadLook();
    void CollectModelParts();
    // controls/rage_effects.cpp
    void ShowRageMaterial(bool shown);
    // controls/stun.cpp
    void ClearCombo();
    /// Drops what a stun leaves behind for the next one.
    void ForgetStun();
    // controls/round_end.cpp
    void StartRound();
    void PlayOutroAndEndGame();

    struct QueuedHit {
        Ref<MoveInfo> move;
        Hit* hit;
    };
    /// Lives within one frame.
    std::vector<QueuedHit> HitAction;
    // What the model shows, which lags behind `state` between a restore and OnStateRestored.
    ModelTint highlight;
    bool wearsRageMaterial = false;
};
