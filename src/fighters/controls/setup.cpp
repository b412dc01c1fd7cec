/// A fighter's set-up for a battle, and its resets between rounds.
#include "core/battle_flow.h"
#include "core/delayed_actions.h"
#include "core/kordo_manager.h"
#include "core/match_events.h"
#include "core/online_status.h"
#include "core/players.h"
#include "core/subsystems.h"
#include "core/training_settings.h"
#include "core/watched_match.h"
#include "fighters/camera_script.h"
#include "fighters/change_obj_layer_on_intro.h"
#include "fighters/controls/training.h"
#include "fighters/controls_script.h"
#include "fighters/effects/effect_mirror_controller.h"
#include "fighters/effects/item_enable.h"
#include "fighters/fight_rules.h"
#include "fighters/head_look_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"
#include "fighters/skins.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "moves/animation/dynamic_bone.h"
#include "platform/scene/instantiate.h"

namespace {

/// Just above the floor, and within reach of the ground test.
constexpr float StartHeight = 0.009f;
// A standard status move cast with delayKill is cut off after this long, and the fighter goes to
// idle.
constexpr float StandardStatusSeconds = 0.1f;

/// The authored record of a player's character, which no fight has changed.
Ref<CharacterInfo>& PristineCharacter(int playerNum) {
    return playerNum == 1 ? Kordo::Ins->OriPlayer1Character : Kordo::Ins->OriPlayer2Character;
}

/// Replaces the player's configured character by a copy for this battle. Null when none is configured.
Ref<CharacterInfo> TakeCharacterCopy(int playerNum) {
    Ref<CharacterInfo>& configured = playerNum == 1 ? Rules().player1Character : Rules().player2Character;
    if (!configured) {
        Log::Error(
            "Player {} character not found! Make sure you have set the characters correctly in the Global Editor",
            playerNum);
        return nullptr;
    }
    Ref<CharacterInfo>& pristine = PristineCharacter(playerNum);
    // The name decides whether the record is still good. In the first battle it is null and takes
    // the configured character. On a rematch with the same character, the configured one is
    // already the last battle's copy, so the older record stays. This has to come before the copy
    // is made, or the record would be the object that the fight changes.
    if (!pristine || pristine->characterName != configured->characterName) pristine = configured;
    configured = std::make_shared<CharacterInfo>(*configured);
    configured->playerNum = playerNum;
    // A rematch copies the last battle's copy.
    configured->state.currentRagePower = 0;
    return configured;
}

// Outside training, or while the training settings do not exist, the fighters start in the middle.
TStartPosition ChosenStartPosition() {
    const TrainingModeSettings* settings = Kordo::trainingModeSettingController;
    return IsTraining() && settings ? settings->GetStartPos() : TStartPosition::Middle;
}

/// A spectator who joins in the middle of a match takes over how it stands.
void AdoptWatchedMatch(ControlsScript& fighter) {
    if (!Kordo::Online().isConnected() || Kordo::Online().IsFighter()) return;
    float keptGauge = 0;
    int roundsWon = 0;
    if (!Kordo::Watched().TakeKeptStanding(fighter.playerNum, keptGauge, roundsWon)) return;
    fighter.myInfo->state.currentGaugePoints = keptGauge;
    fighter.state.roundsWon = roundsWon;
}

/// Puts away the items that a move has to bring out.
void HideItems(const SceneObject& model, const CharacterInfo& info) {
    if (!info.DoHideParticleExceptBattle) return;
    for (const std::string& path : info.HideParticleName) {
        if (SceneObject* item = model.FindChild(path)) {
            item->SetActive(false);
        } else {
            Log::Error("Path NotFound Please Check!");
        }
    }
}

void AdoptSecondaryBones(const SceneObject& model, LegacyControl* animation) {
    for (DynamicBone* bone : model.GetAllInChildren<DynamicBone>()) {
        if (!bone->IsEnabled()) continue;
        bone->IsDoFixedUpdate = true;
        bone->Init();
        Kordo::AddDynamicBone(bone);
        if (animation) animation->DynamicBones.emplace_back(bone);
    }
}

void ReturnToIdle(ControlsScript& fighter) {
    fighter.KillCurrentMove();
    fighter.MoveSet().PlayBasicMove(fighter.MoveSet().basicMoves->idle);
}

}  // namespace

// The order of the steps matters. The character copy comes first, because life and gauge are
// written to it. The model comes before head look, part collection and linking, which use the
// scripts and children it brings. FIsStart is set after all of these, since the opponent takes it
// as the sign that the scripts can be linked.
void ControlsScript::Init() {
    // Any other object name makes this the second player. Both objects must carry their exact
    // names, as the opponent is also found by name.
    playerNum = Object().name == "Player1" ? 1 : 2;
    const bool isFirst = playerNum == 1;
    state.mirror = isFirst ? -1 : 1;
    opponent = SceneObject::Find(isFirst ? "Player2" : "Player1");
    myPhysicsScript = Object().Get<PhysicsScript>();
    cameraScript = Object().GetInParents<CameraScript>();
    myInfo = TakeCharacterCopy(playerNum);
    // Without a character there is no model either, and FIsStart is not set, so the opponent's
    // LinkOpponent passes this fighter by.
    if (!myInfo) return;

    InitState();
    AdoptWatchedMatch(*this);
    for (const NonPublicCount& counter : myInfo->nonPublicCountSet) {
        state.DynamicCountSet.emplace(counter.name, DynamicCount(counter.MaxCount));
    }
    CreateModel();
    AddHeadLook();
    CollectModelParts();
    LinkOpponent();
    // Done by one fighter of the pair, so that the beginning of the game is announced once.
    if (!isFirst) {
        testCharacterRotation(InstantTurn, true);
        Kordo::FireGameBegins();
    }
    Rules().lockMovements = !Rules().roundOptions.allowMovement;

    CreateRageParticles();
    if (auto* layerChange = character->GetInChildren<ChangeObjLayerOnIntro>()) layerChange->DoChange();
    AdoptSecondaryBones(*character, MoveSet().legacyControl);
    FIsStart = true;
    // A selected number that matches no stance gives an empty result, and the stance is left
    // alone.
    const auto stance = EnumFromInt<CombatStances>(isFirst ? Kordo::P1SelectStance : Kordo::P2SelectStance);
    if (stance) MoveSet().ChangeMoveStances(*stance);
}

void ControlsScript::CreateModel() {
    character = Instantiate(myInfo->characterPrefab.Get(), &Object());
    if (!character) {
        Log::Error(
            "Character prefab for {} not found. Make sure you have selected a prefab character in the Character Editor",
            Object().name);
        // An empty object takes the model's place, so that the scripts below still have something
        // to be attached to.
        character = SceneObject::Create(myInfo->characterName, &Object());
    }
    state.standardYRotation = Math::Round(Math::EulerAngles(character->Rotation()).y);
    myHitBoxesScript = character->GetOrAdd<HitBoxesScript>();
    myHitBoxesScript->controlsScript = this;
    myMoveSetScript = character->Add<MoveSetScript>();
    MoveSet().Init();

    const int colorIndex = playerNum == 1 ? Kordo::P1SelectColor : Kordo::P2SelectColor;
    // True when no skin was applied. TakeFirstStep may then tint the second player in a match of
    // two equal characters.
    DoBaseKordoSkinning = !ApplySkin(*character, myInfo->customSkin, colorIndex);
    HideItems(*character, *myInfo);
}

void ControlsScript::AddHeadLook() {
    const HeadLook& settings = myInfo->headLook;
    // headLookScript is then not created, which is why DoFixedUpdate tests it before setting a
    // target.
    if (!settings.enabled) return;
    headLookScript = character->Add<HeadLookScript>();
    headLookScript->effect = settings.effect;
    headLookScript->overrideAnimation = !settings.overrideAnimation;
    headLookScript->segments = settings.segments;
    // The settings name body parts; the joints of this model are looked up here through its hit
    // boxes. A segment runs from the parent of its joint to the joint itself, and firstTransform
    // is null when the body part has no transform.
    for (BendingSegment& segment : headLookScript->segments) {
        segment.lastTransform = HitBoxes().GetTransform(segment.bodyPart);
        segment.firstTransform = segment.lastTransform ? segment.lastTransform->Parent() : nullptr;
    }
    headLookScript->nonAffectedJoints = settings.nonAffectedJoints;
    for (NonAffectedJoints& kept : headLookScript->nonAffectedJoints)
        kept.joint = HitBoxes().GetTransform(kept.bodyPart);
}

void ControlsScript::CollectModelParts() {
    for (EffectMirrorController* effect : Object().GetAllInChildren<EffectMirrorController>(true)) {
        if (effect->MirrorSelf || effect->MirrorChild) EffectMirrorControllers.emplace_back(effect);
    }
    for (ItemEnable* items : Object().GetAllInChildren<ItemEnable>()) m_ItemEnables.emplace_back(items);
}

// Called by both fighters, and whichever is set up second does the linking for both. The first
// finds that its opponent has not started and returns. Code that uses the opponent's scripts must
// therefore wait until both set-ups are done.
void ControlsScript::LinkOpponent() {
    ControlsScript* other = opponent ? opponent->Get<ControlsScript>() : nullptr;
    if (!other || !other->FIsStart) return;
    for (const auto& [self, rival] : {std::pair(this, other), std::pair(other, this)}) {
        self->opControlsScript = rival;
        self->opPhysicsScript = rival->myPhysicsScript;
        self->opHitBoxesScript = rival->myHitBoxesScript;
        self->opInfo = rival->myInfo;
    }
}

void ControlsScript::InitState() {
    MoveToStart(ChosenStartPosition());
    RefillStartingLife();
}

void ControlsScript::MoveToStart(TStartPosition position) {
    const RoundOptions& round = Rules().roundOptions;
    // The order left, middle, right has to match the numeric values of TStartPosition, because the
    // position is used as the index.
    const std::array first{round.p1XPositionL, round.p1XPosition, round.p1XPositionR};
    const std::array second{round.p2XPositionL, round.p2XPosition, round.p2XPositionR};
    SetTPosition({(playerNum == 1 ? first : second)[static_cast<std::size_t>(position)], StartHeight, 0});
}

void ControlsScript::DoRestCharacterPosition(TStartPosition movePos) {
    if (!IsTraining()) return;
    MoveToStart(movePos);
    if (MoveSet().legacyControl) MoveSet().legacyControl->ResetDynamicBone();
}

// Life is set as a share of the character's lifePoints, with 1 as full. Training gives a
// percentage: 50 becomes 0.5, and 1000 lifePoints give 500. The boss setting is used as a share
// directly, and it applies to the second player alone.
void ControlsScript::RefillStartingLife() {
    const TrainingModeOptions& training = Rules().trainingModeOptions;
    float share = 1;
    if (IsTraining()) {
        share = (playerNum == 1 ? training.p1StartingLife : training.p2StartingLife) / 100;
    } else if (Kordo::gameMode == GameMode::BossBattle && playerNum == 2) {
        share = Rules().bossBattleStartLife;
    }
    myInfo->state.currentLifePoints = share * static_cast<float>(myInfo->lifePoints);
}

void ControlsScript::SetInit() {
    ComboHitsInfo.clear();
    // A fight may change the physics values of the battle copy, so they are taken again from the
    // authored record.
    if (const Ref<CharacterInfo>& pristine = PristineCharacter(playerNum)) myInfo->physics = pristine->physics;
    const KordoController* controller = Kordo::GetController(playerNum);
    IsCPU = controller && controller->isCPU;

    state.IsAddButtonPressNone = false;
    state.BevelButtonPress = NoDirection;
    state.AxisHeldDownButton = NoDirection;
    MoveSet().ClearLastButtonSequence();
    state.ButtonHoldDown.clear();
    state.firstHit = false;
    state.firstHitFrame = 0;

    testCharacterRotation(InstantTurn);
    PlayStandardStatus(true);
    state.StunnedOpMove = nullptr;
    if (MoveSet().legacyControl) MoveSet().legacyControl->ResetDynamicBone();
}

void ControlsScript::PlayStandardStatus(bool delayKill) {
    const Ref<MoveInfo>& standardStatus = MoveSet().GetStandardStatus();
    // Without a standard status the fighter goes to idle at once, and nothing is delayed.
    if (!standardStatus) return ReturnToIdle(*this);
    CastMove(standardStatus, true, true);
    if (delayKill) Kordo::DelaySynchronizedAction(Action(this, [this] { ReturnToIdle(*this); }), StandardStatusSeconds);
}

void ControlsScript::ClearState() {
    state.afkTimer = 0;
    MoveSet().PlayBasicMove(MoveSet().basicMoves->idle);
    Physics().ForceGrounded();
    // True refills life whatever resetLifePoints says.
    ResetData(true);
}

void ControlsScript::ResetData(bool resetLife) {
    MoveSetScript& moveSet = MoveSet();
    moveSet.state.totalAirMoves = 0;
    moveSet.RestoreAnimationSpeed();
    moveSet.state.overrideNextBlendingValue = MoveSetScript::NoBlendingOverride;
    state.hitStunDeceleration = 0;

    const RoundOptions& round = Rules().roundOptions;
    if (round.resetPositions) {
        // Uses the middle in training too; the chosen training position is applied by InitState
        // and DoRestCharacterPosition.
        MoveToStart(TStartPosition::Middle);
        moveSet.PlayBasicMove(moveSet.basicMoves->idle);
        Physics().ForceGrounded();
        RageParticleMirror(-1);
        state.rageMirror = -1;
    } else if (state.currentState == PossibleStates::Down && Physics().IsGrounded()) {
        moveSet.PlayAnimation(moveSet.basicMoves->standUp.name, 0);
    }
    if (resetLife || round.resetLifePoints) RefillStartingLife();
    // Without the option, rage power carries over into the next round.
    if (round.resetRagePower) myInfo->state.currentRagePower = 0;
    for (auto& counter : state.DynamicCountSet) counter.second.Re();

    // Much the same leftovers that ReleaseStun clears, done here whether or not the fighter is
    // stunned.
    state.blockStunned = false;
    state.stunTime = 0;
    ClearCombo();
    state.airJuggleHits = 0;
    CheckBlocking(false);
    state.isDead = false;
    state.isAirRecovering = false;
    Physics().state.isTakingOff = false;
    Physics().state.isLanding = false;
    Physics().ResetWeight();
    ToggleHeadLook(true);
    state.currentState = PossibleStates::Stand;
    state.currentSubState = SubStates::Resting;
    ForgetStun();
    if (moveSet.legacyControl) moveSet.legacyControl->ResetDeltaPosition();
}

Ref<MoveInfo> ControlsScript::GetIntro() const { return myMoveSetScript ? MoveSet().GetIntro() : nullptr; }

const CharacterDebugInfo& ControlsScript::debugInfo() const {
    return playerNum == 1 ? Rules().debugOptions.p1DebugInfo : Rules().debugOptions.p2DebugInfo;
}
