/// A fighter's work in one simulated frame.
#include "core/match_events.h"
#include "core/match_state.h"
#include "core/seams/screen_flow.h"
#include "core/seams/stage_scripts.h"
#include "fighters/camera_script.h"
#include "fighters/controls/debug_overlay.h"
#include "fighters/controls/training.h"
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/head_look_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "input/input_table.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace {

/// The idle gestures that can be drawn are "idle_2" to "idle_5".
constexpr int FirstGesture = 2;
// Exclusive: a draw from 2 up to 6 gives 2, 3, 4 or 5.
constexpr int GestureLimit = 6;
constexpr std::string_view GesturePrefix = "idle_";

// The ranges of a shake, as shares of its density.
constexpr float ModelShakeBack = -0.1f;
constexpr float ModelShakeForth = 0.2f;
constexpr float CameraShake = 0.2f;

// The shares of an overlap by which a fighter gives way in one step.
constexpr float BodyOverlapPush = 0.1f;
constexpr float MassOverlapPush = 0.5f;
/// Moves an opponent off the very edge of the stage, so that the two keep distinct sides.
constexpr float BoundaryNudge = 0.001f;

/// Starts the follow-up of a move that has hit, within that move's window.
void ChainOnHit(ControlsScript& fighter) {
    ControlsState& state = fighter.state;
    const Ref<MoveInfo> move = state.tempMoveInfo;
    if (!move) return;
    if (move->ActiveMoveAfterHits) {
        const int frame = move->state.currentFrame;
        // Both ends are exclusive: with a begin of 5 and an end of 10, frames 6 to 9 count.
        // Outside the window, before a hit, or when the ground condition differs, the move stays
        // remembered and is tried again in the next step.
        if (frame <= move->HitsMoveActiveFramesBegin || frame >= move->HitsMoveActiveFramesEnds ||
            !state.tempBeenHits || move->HitMoveInGround != fighter.Physics().IsGrounded()) {
            return;
        }
        fighter.CastMove(move->NextMoveOnHits, true);
    }
    state.tempMoveInfo = nullptr;
}

void TakeFirstStep(ControlsScript& fighter) {
    fighter.state.firstStepDone = true;
    const CharacterInfo& info = *fighter.myInfo;
    const bool isMirrorMatch = info.characterPrefab.Get() == fighter.opInfo->characterPrefab.Get();
    // Two equal characters would look the same, so the second is tinted, unless a skin already
    // sets it apart.
    if (isMirrorMatch && fighter.playerNum == 2 && fighter.DoBaseKordoSkinning && info.enableAlternativeColor) {
        for (Renderer* renderer : fighter.character->GetAllInChildren<Renderer>()) {
            // The renderer's own material is coloured, so that one shared with the first player
            // keeps its colour.
            if (Material* material = renderer->OwnMaterial()) material->color = info.alternativeColor;
        }
    }
    fighter.MoveSet().PlayBasicMove(fighter.MoveSet().basicMoves->idle);
}

/// Tells the input display of a direction with the buttons pressed on it, or else of whatever was just pressed.
void AnnounceInputs(const InputTable& inputs, int playerNum) {
    std::vector<Ref<InputReferences>> announced;
    const auto addEach = [&](auto isWanted) {
        for (const InputTable::Entry& entry : inputs) {
            // The configuration owns the references.
            if (isWanted(*entry.first)) announced.emplace_back(Kordo::config, entry.first);
        }
    };
    // heldDown equals exactly one step in the first step of a press; a longer hold is larger.
    const auto isNew = [](const InputReferences& input) { return input.heldDown == Time::FixedStep(); };
    const auto isNewButton = [&](const InputReferences& input) { return !input.IsAxis() && isNew(input); };

    // Held directions go first, and only if a button is new. Holding forward and pressing a punch
    // gives forward, then the punch. With no new button, or no direction held, whatever is new is
    // announced by itself; a direction that was held already is not repeated.
    if (std::any_of(inputs.begin(), inputs.end(), [&](const auto& entry) { return isNewButton(*entry.first); })) {
        addEach([](const InputReferences& input) { return input.IsAxis() && input.heldDown > 0; });
    }
    if (announced.empty()) {
        addEach(isNew);
    } else {
        addEach(isNewButton);
    }
    Kordo::CastInput(announced, playerNum);
}

void ApplyRootMotion(ControlsScript& fighter) {
    const MoveInfo* move = fighter.state.currentMove.get();
    if (move && move->applyRootMotion) {
        fighter.SetTPosition(fighter.TPosition() + fighter.MoveSet().GetDeltaPosition());
    } else if (!move && !fighter.state.applyRootMotion && fighter.character->LocalPosition() != Vector3(0)) {
        // Outside moves and root motion the model must sit on its fighter. This also takes back
        // the offset that shake() gave it in the step before.
        fighter.character->SetLocalPosition(Vector3(0));
    }
}

void StandAtRest(ControlsState& state) {
    state.currentState = PossibleStates::Stand;
    state.currentSubState = SubStates::Resting;
}

bool HasNothingToDo(ControlsScript& fighter, const InputTable& inputs) {
    const ControlsState& state = fighter.state;
    PhysicsScript& physics = fighter.Physics();
    const MoveSetScript& moveSet = fighter.MoveSet();
    // All of this has to hold before idle may replace what is playing. Idle itself is among the
    // exclusions, so a fighter already idling does not restart the clip in each step.
    return !physics.state.freeze && !state.isDead && !fighter.IsStunned() && state.introPlayed &&
           physics.IsGrounded() && !physics.IsMoving() && !state.currentMove &&
           !moveSet.IsBasicMovePlaying(moveSet.basicMoves->idle) &&
           !moveSet.IsAnimationPlaying(moveSet.basicMoves->fallStraight.name) && fighter.isAxisRested(inputs) &&
           !physics.state.isTakingOff && !physics.state.isLanding && !state.blockStunned &&
           state.currentState != PossibleStates::Crouch && !state.isBlocking;
}

void ReturnToIdle(ControlsScript& fighter) {
    const BasicMoves& moves = *fighter.MoveSet().basicMoves;
    fighter.MoveSet().PlayBasicMove(moves.idle);
    StandAtRest(fighter.state);
    if (Rules().blockOptions.blockType == BlockType::AutoBlock && moves.blockEnabled) {
        fighter.state.potentialBlock = true;
    }
}

void StepIdleGestures(ControlsScript& fighter) {
    MoveSetScript& moveSet = fighter.MoveSet();
    const BasicMoveInfo& idle = moveSet.basicMoves->idle;
    const bool isWaiting = moveSet.IsAnimationPlaying(idle.name) && !Rules().lockInputs && !Rules().lockMovements &&
                           !fighter.Physics().state.freeze;
    float& timer = fighter.state.afkTimer;
    timer = isWaiting ? timer + Time::FixedStep() : 0;
    if (isWaiting && timer >= idle.restingClipInterval) {
        timer = 0;
        const std::string gesture =
            fmt::format("{}{}", GesturePrefix, Random::Fight().Range(FirstGesture, GestureLimit));
        if (moveSet.AnimationExists(gesture)) moveSet.PlayBasicMove(idle, gesture);
    }

    const LegacyControl* animation = moveSet.legacyControl;
    if (animation && animation->CurrentClipName().starts_with(GesturePrefix) && animation->NormalizedTime() >= 1) {
        moveSet.PlayBasicMove(idle);
    }
}

void StepShake(ControlsScript& fighter) {
    ControlsState& state = fighter.state;
    // The density is both the strength and the time left. From 0.05 with a step of 0.02 it goes to
    // 0.03, 0.01 and -0.01; the next step sets it to 0 and clears the flags.
    if (state.shakeDensity < 0) {
        state.shakeDensity = 0;
        state.shakeCharacter = false;
        state.shakeCamera = false;
        state.ShakeAnimation = false;
    }
    if (state.shakeDensity == 0) return;

    state.shakeDensity -= Time::FixedStep();
    const PhysicsScript::State& physics = fighter.Physics().state;
    if (fighter.HitBoxes().state.isHit && physics.freeze) {
        if (state.shakeCharacter) fighter.shake();
        if (state.shakeCamera) fighter.shakeCam();
        return;
    }
    if (physics.isGroundBouncing && Rules().groundBounceOptions.shakeCamOnBounce) fighter.shakeCam();
    if (physics.isWallBouncing && Rules().wallBounceOptions.shakeCamOnBounce) fighter.shakeCam();
    if (state.ShakeAnimation) fighter.shakeCam();
}

void StartIntroWhenDue(const ControlsScript& fighter) {
    if (fighter.state.introPlayed || fighter.opControlsScript->state.introPlayed || fighter.state.currentMove) return;
    StageScripts& stage = Kordo::Stage();
    // Either fighter's Update2 may start the intro; the stage's flag, set at the end, keeps the
    // other from starting it a second time.
    if (stage.IsPlayIntro()) return;
    Kordo::Flow().HideCurrentScreen();
    stage.RunStageScriptByName("IntroScript");
    stage.SetPlayIntro(true);
}

void MoveAlongX(ControlsScript& fighter, float distance) {
    fighter.SetTPosition(fighter.TPosition() + Vector3(distance, 0, 0));
}

/// Only `fighter` gives way; the other does so in its own turn.
void PushApart(ControlsScript& fighter, float overlap, float share) {
    if (overlap <= 0) return;
    ControlsScript& other = *fighter.opControlsScript;
    const float otherX = other.TPosition().x;
    // On equal x the fighter goes right; in the other's turn, that one is then on the left and
    // goes further left.
    MoveAlongX(fighter, overlap * (fighter.TPosition().x >= otherX ? share : -share));

    const StageOptions& stage = *Rules().selectedStage;
    // Compared exactly, so only an opponent standing on the boundary itself is moved, and inwards:
    // an overlap of 1 shifts it by 0.001.
    if (otherX == stage.rightBoundary) {
        MoveAlongX(other, overlap * -BoundaryNudge);
    } else if (otherX == stage.leftBoundary) {
        MoveAlongX(other, overlap * BoundaryNudge);
    }
}

}  // namespace

// The steps depend on their order: the first step starts idle before moves are resolved, input is
// translated after that, and ReadMove runs last, on whatever move is current by then.
void ControlsScript::DoFixedUpdate(const InputTable& previousInputs, const InputTable& currentInputs, float aTime) {
    MoveSet().state.time = aTime;
    HitAction_SortNo = 1;
    StepTrainingRefills(*this);
    UpdateDebugOverlay(*this, currentInputs);
    ChainOnHit(*this);
    if (state.rageParticleIsUsing) RemoveRagePower();
    if (!state.firstStepDone) TakeFirstStep(*this);

    resolveMove();
    if (translateInputs(previousInputs, currentInputs)) AnnounceInputs(currentInputs, playerNum);
    ApplyRootMotion(*this);

    if (Kordo::IsGameEnd && myInfo->state.currentLifePoints > 0 && state.currentState == PossibleStates::Crouch) {
        // HasNothingToDo turns down a crouching fighter, so the surviving one has to be stood up
        // first to reach idle after the game.
        StandAtRest(state);
    }
    if (HasNothingToDo(*this, currentInputs)) ReturnToIdle(*this);
    StepIdleGestures(*this);
    StepShake(*this);
    state.potentialParry = std::max(state.potentialParry - Time::FixedStep(), 0.0f);
    if (headLookScript) headLookScript->target = opHitBoxesScript->GetPosition(myInfo->headLook.target);

    ReadMove(state.currentMove, previousInputs, currentInputs);
}

void ControlsScript::Update2() {
    Physics().ApplyForces(state.currentMove.get());
    StartIntroWhenDue(*this);
    StepRageParticles();
    // Runs after the forces, which may have carried the fighter below the floor: a y of -0.03
    // becomes 0.
    if (const Vector3 position = TPosition(); position.y < 0) SetTPosition({position.x, 0, position.z});
}

void ControlsScript::Update3() {
    // A function and not a value, because the first push changes the distance that the second one
    // measures.
    const auto distance = [this] { return Math::Distance(TPosition(), opControlsScript->TPosition()); };
    state.normalizedDistance = Math::Clamp01(distance() / Rules().cameraOptions.maxDistance);
    // One fighter that ignores collisions frees both, but normalizedDistance has been brought up
    // to date by then.
    if (state.ignoreCollisionMass || opControlsScript->state.ignoreCollisionMass) return;

    PushApart(*this, HitBoxes().TestCollision(opHitBoxesScript->hitBoxes), BodyOverlapPush);
    // With a mass of 2 and a distance of 1 along x, the overlap is 1 and this fighter moves 0.5.
    // The other, with the same mass, then finds 0.5 left and moves 0.25, so the gap opens over
    // several steps.
    PushApart(*this, myInfo->physics.groundCollisionMass - distance(), MassOverlapPush);
}

void ControlsScript::DoFixedStun(const InputTable& previousInputs, const InputTable& currentInputs) {
    // A freeze or death suspends the countdown, as ApplyStun is what lowers stunTime here.
    if (IsHeldByStun() && !Physics().state.freeze && !state.isDead) {
        ApplyStun(previousInputs, currentInputs);
    } else if (!IsStunned() && state.comboHits >= 1) {
        ClearCombo();
    }
}

bool ControlsScript::isAxisRested(const InputTable& currentInputs) const {
    // With movements locked, or for a fighter who is down, a held direction cannot keep
    // HasNothingToDo from being true.
    if (state.currentState == PossibleStates::Down || Rules().lockMovements) return true;
    return std::none_of(currentInputs.begin(), currentInputs.end(), [](const InputTable::Entry& entry) {
        return entry.first->IsAxis() && entry.second.axisRaw != 0;
    });
}

void ControlsScript::shake() {
    const float x = Random::Fight().Range(ModelShakeBack * state.shakeDensity, ModelShakeForth * state.shakeDensity);
    character->SetLocalPosition({x, 0, 0});
}

void ControlsScript::shakeCam() {
    // One draw serves both axes, so the camera moves along a diagonal: at a density of 0.5 by -0.1
    // to 0.1.
    const float amount = Random::Fight().Range(-CameraShake * state.shakeDensity, CameraShake * state.shakeDensity);
    cameraScript->Displace({amount, amount, 0});
}
