/// The defender's reaction to a hit that was neither blocked nor parried.
#include "core/delayed_actions.h"
#include "core/match_events.h"
#include "core/seams/frame_loop_status.h"
#include "fighters/camera_script.h"
#include "fighters/controls/reactions.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/move_set_script.h"
#include "fighters/physics_script.h"

namespace {

// What each earlier hit of a combo takes off: a share of the damage, seconds of stun, a share of the launch.
constexpr BySize DamageDeterioration{-0.1f, -0.2f, -0.4f};
constexpr BySize StunDeterioration{-0.01f, -0.02f, -0.04f};
constexpr BySize JuggleDeterioration{-0.04f, -0.1f, -0.3f};

// Seconds of stun for a knocked out fighter, far beyond any ordinary stun.
constexpr float DeadStunTime = 9999;
constexpr float InstantRecoveryTime = 0.001f;

// A link for a specific move compares just the name of the attacker's running move, and fails if
// there is none. Other links need strength, struck box and hit type to agree, each of which the
// link can waive. With no struck box on record, the box test passes only when waived.
bool Answers(const FrameLink& link, const Hit& hit, const ControlsScript& fighter) {
    if (link.counterMoveType == CounterMoveType::SpecificMove) {
        const MoveInfo* attack = fighter.opControlsScript->state.currentMove.get();
        return attack && link.counterMoveFilter && attack->moveName == link.counterMoveFilter->moveName;
    }
    const HitBox* struck = fighter.HitBoxes().GetStrokeHitBox();
    return (link.anyHitStrength || link.hitStrength == hit.hitStrength) &&
           (link.anyStrokeHitBox || (struck && struck->type == link.hitBoxType)) &&
           (link.anyHitType || link.hitType == hit.hitType);
}

bool IsCounterHitPhase(CurrentFrameData phase) {
    const CounterHitOptions& options = Rules().counterHitOptions;
    return (options.startUpFrames && phase == CurrentFrameData::StartupFrames) ||
           (options.activeFrames && phase == CurrentFrameData::ActiveFrames) ||
           (options.recoveryFrames && phase == CurrentFrameData::RecoveryFrames);
}

/// Null for a hit type that knocks nobody down.
const SubKnockdownOptions* KnockDownOf(HitType hitType) {
    const KnockDownOptions& options = Rules().knockDownOptions;
    switch (hitType) {
        case HitType::HighKnockdown: return &options.high;
        case HitType::MidKnockdown: return &options.highLow;
        case HitType::Sweep: return &options.sweep;
        default: return nullptr;
    }
}

// Carries one hit through to the end and is then thrown away. The steps pass results to each other
// through the fields at the bottom: `reaction`, `effects`, the flags and the two factors.
class LandedHit {
public:
    LandedHit(ControlsScript& fighter, const Hit& hit) : fighter(fighter), hit(hit) {}

    void Take(int remainingFrames, const Contact& location) {
        // Runs before anything else is changed, so that a swallowed hit costs no life, starts no
        // reaction and leaves the move running.
        if (IsSwallowedByCounter()) return;
        state.activePullIn.reset();
        fighter.PullTowardsOpponent(hit.pullEnemyIn, hit.pullEnemyIn.enemyBodyPart, hit.pullEnemyIn.characterBodyPart);
        // Comes before ChooseReaction, which counts this hit if it crumples. A crumple that resets
        // the count therefore leaves it at 1, not 0.
        if (hit.resetCrumples) state.consecutiveCrumple = 0;
        ChooseReaction();
        OverrideReaction();
        InterruptMove();

        ShowEffects(location);
        CreditFirstHit();
        Kordo::FireHit(fighter.HitBoxes().GetStrokeHitBox(), attacker.state.currentMove, fighter.opInfo);
        TakeDamage();
        fighter.QueueResetHit(*effects, hit, effects->freezingTime);
        OverrideCameraSpeed();

        // Asks for the current move again instead of using `interrupted`, because InterruptMove
        // may have ended that move or put a counterattack in its place.
        const bool isBeingThrown = state.currentMove && state.currentMove->state.hitAnimationOverride;
        // Armor spares the fighter the stun and the push, but not if the damage just taken has
        // killed it. That is why TakeDamage has to come first.
        if (!isBeingThrown && (!isAbsorbed || state.isDead)) {
            Stun(remainingFrames);
            React(VerticalPush());
        }
        fighter.HitPauseFor(hit);
    }

private:
    bool IsSwallowedByCounter() {
        MoveInfo* move = state.currentMove.get();
        if (!move) return false;
        const int frame = move->state.currentFrame;
        // The window includes both its end frames. A matching link that lets the impact through is
        // still opened for cancelling, and the search goes on; the first one that disables the
        // impact swallows the hit.
        for (FrameLink& link : move->frameLinks) {
            if (link.linkType != LinkType::CounterMove || frame < link.activeFramesBegins ||
                frame > link.activeFramesEnds || !Answers(link, hit, fighter)) {
                continue;
            }
            link.counterCancelable = true;
            move->state.cancelable = true;
            if (!link.disableHitImpact) continue;

            fighter.HitBoxes().ResetHit();
            // Queues a second reset for the end of the countering move. At frame 10 of 40 it is 30
            // frames away, which is half a second at 60 frames a second.
            Kordo::DelaySynchronizedAction(Action(fighter.myHitBoxesScript, &HitBoxesScript::ResetHit),
                                           FramesToSeconds(move->totalFrames - frame));
            return true;
        }
        return false;
    }

    // The reaction's animation

    void Use(const BasicMoveInfo& move, std::string_view title, std::string_view noun = "animation") {
        // Every path through ChooseReaction ends here, so `reaction` is set before PlayReaction
        // and FitReactionToStun dereference it. A missing clip is reported, yet the move is still
        // chosen.
        reaction = &move;
        state.currentHitAnimation = move.name;
        if (!move.clip1) ReportMissing({title, "Hit Reactions", noun}, "(" + fighter.myInfo->characterName + ") ");
    }

    void UseAirReaction(bool prefersKnockBack) {
        // Lets React launch the fighter even from the ground, provided that the vertical push is
        // above zero.
        isAirHit = true;
        if (!prefersKnockBack) return Use(moves.getHitAir, "Air Juggle");
        Use(moves.getHitKnockBack.clip1 ? moves.getHitKnockBack : moves.getHitAir, "Air Juggle & Knock Back",
            "animations");
    }

    void UseKnockDown(const BasicMoveInfo& move, std::string_view title) {
        // Keeps a killing blow on its knockdown: VerticalPush would otherwise give the dead
        // fighter a juggle push.
        isKnockDown = true;
        Use(move, title);
    }

    void UseFlinch() {
        if (state.currentState == PossibleStates::Crouch) {
            Use(moves.getHitCrouching, "Crouching Hit");
        } else if (WasStruckLow(fighter) && moves.getHitLow.clip1) {
            Use(moves.getHitLow, "Standing Low Hit");
        } else {
            Use(moves.getHitHigh, "Standing High Hit");
        }
        // Replaces the name that Use has just stored with the one that suits the hit's strength.
        // The flinches alone vary in this way.
        state.currentHitAnimation = ControlsScript::GetHitAnimation(*reaction, hit);
    }

    void ChooseReaction() {
        const bool crumples = hit.hitStrength == HitStrengh::Crumple;
        // Being airborne outranks the hit's own type. A crumple in the air becomes a knock back
        // and does not add to the consecutive crumples.
        if (!physics.IsGrounded()) return UseAirReaction(crumples);
        if (crumples) {
            ++state.consecutiveCrumple;
            return Use(moves.getHitCrumple, "Crumple");
        }
        switch (hit.hitType) {
            case HitType::Launcher: return UseAirReaction(false);
            case HitType::KnockBack: return UseAirReaction(true);
            case HitType::HighKnockdown:
                return UseKnockDown(moves.getHitHighKnockdown, "Standing High Hit [Knockdown]");
            case HitType::MidKnockdown: return UseKnockDown(moves.getHitMidKnockdown, "Standing Mid Hit [Knockdown]");
            case HitType::Sweep: return UseKnockDown(moves.getHitSweep, "Sweep [Knockdown]");
            default: return UseFlinch();
        }
    }

    void OverrideReaction() {
        // Cleared for every hit, or an override from an earlier hit would outlive it. Below, only
        // the clip's name changes: `reaction` still points to the move chosen before, and Launch
        // later writes its own name over this one.
        physics.state.overrideStunAnimation.reset();
        if (!hit.overrideHitAnimation) return;
        if (const BasicMoveInfo* replacement = moveSet.GetBasicAnimationInfo(hit.newHitAnimation)) {
            state.currentHitAnimation = replacement->name;
            physics.state.overrideStunAnimation = hit.newHitAnimation;
        } else {
            Log::WarningOnce("({}) {} animation not found! Override not applied.", fighter.myInfo->characterName,
                             Name(hit.newHitAnimation));
        }
    }

    void PlayReaction() {
        const bool replay = Rules().hitOptions.resetAnimationOnHit;
        if (hit.overrideHitAnimationBlend) {
            moveSet.PlayBasicMove(*reaction, state.currentHitAnimation, hit.newHitBlendingIn, replay);
        } else {
            moveSet.PlayBasicMove(*reaction, state.currentHitAnimation, replay);
        }
    }

    // The running move

    bool HasArmor(const MoveInfo& move) const {
        const ArmorOptions& armor = move.armorOptions;
        const CharacterInfo& striker = *attacker.myInfo;
        // An armor breaking hit needs the attacker's rage as well: either its rage particle is in
        // use, or the character has both strength options set. Without that, the armor holds.
        const bool breaksArmor = hit.armorBreaker && (attacker.state.rageParticleIsUsing ||
                                                      (striker.IncreaseStrengthToAll && striker.RageArmorBreaker));
        return armor.hitAbsorption >= 1 && move.state.currentFrame >= armor.activeFramesBegin &&
               move.state.currentFrame <= armor.activeFramesEnds && !breaksArmor;
    }

    // Armor is asked first, since an absorbed hit lets the move go on. A move that overrides the
    // hit animation also goes on, without a counter hit bonus. Any other move is ended.
    void InterruptMove() {
        if (!interrupted) return;
        if (HasArmor(*interrupted)) return Absorb(*interrupted);
        if (interrupted->state.hitAnimationOverride) return;

        // The phase is read while the move still runs. An increase of 20 percent gives a factor of
        // 1.2, which TakeDamage and Stun apply later.
        if (IsCounterHitPhase(interrupted->state.currentFrameData)) {
            Kordo::FireAlert(Words().counterHit, fighter.opInfo);
            damageFactor = 1 + Rules().counterHitOptions.damageIncrease * Percent;
            stunFactor = 1 + Rules().counterHitOptions.hitStunIncrease * Percent;
        }
        // A move buffered before the hit must not start once the running one is gone.
        state.storedMove = nullptr;
        fighter.KillCurrentMove();
    }

    void Absorb(MoveInfo& move) {
        ArmorOptions& armor = move.armorOptions;
        isAbsorbed = true;
        // Uses up one of the move's absorptions; at 0 HasArmor fails and the next hit interrupts.
        // A damage absorption of 30 leaves a factor of 0.7, one of 100 leaves no damage.
        --armor.hitAbsorption;
        damageFactor = 1 - static_cast<float>(armor.damageAbsorption) * Percent;
        if (armor.overrideHitEffects) effects = &armor.hitEffects;
        // The flag is dropped after the cast, so one move counterattacks once, however many hits
        // its armor takes.
        if (armor.CounterattackMove && move.IsCanCounterAttack) {
            fighter.CastMove(armor.CounterattackMove, true);
            move.IsCanCounterAttack = false;
        }
    }

    // What the hit does in any case

    void ShowEffects(const Contact& location) {
        SceneObject* spark = fighter.ShowHitEffects(*effects, hit, location);
        if (spark) spark->SetPosition(spark->Position() + effects->MirrorOffset * Vector3(state.mirror, 1, 0));
    }

    /// In a trade both fighters get it.
    void CreditFirstHit() {
        const std::int64_t frame = Kordo::FrameLoop().NowApplyFrame();
        // The attacker is credited once, and not at all if the struck fighter scored on another
        // frame. If that fighter scored on frame 120, a hit back on 120 still counts, but one on
        // 121 does not.
        if (attacker.state.firstHit || (state.firstHit && state.firstHitFrame != frame)) return;
        attacker.state.firstHit = true;
        attacker.state.firstHitFrame = frame;
        Kordo::FireAlert(Words().firstHit, fighter.opInfo);
    }

    void TakeDamage() {
        float damage = hit.damageOnHit;
        if (hit.damageType == DamageType::Percentage) {
            damage = damage / 100 * static_cast<float>(fighter.myInfo->lifePoints);
        }
        if (hit.damageScaling) {
            // `comboHits` does not yet include this hit, so the first one loses nothing. With two
            // hits before it and a share of -0.1, 100 damage becomes 80.
            damage +=
                damage * static_cast<float>(state.comboHits) * DamageDeterioration.Or(0, combo.damageDeterioration);
        }
        // The minimum is applied before the factor, so full armor still brings the damage down to
        // 0 and a counter hit raises the minimum too.
        damage = damageFactor * std::max(damage, combo.minDamage);

        // The buffed figure is for the combo totals. DamageMe below gets the plain damage, because
        // it applies the buffs itself and would otherwise count them twice.
        state.comboHitDamage = fighter.BuffedDamage(damage);
        state.comboDamage += state.comboHitDamage;
        if (hit.damageOnHit > 0) ++state.comboHits;
        if (state.comboHits > 1 && combo.comboDisplayMode == ComboDisplayMode::ShowDuringComboExecution) {
            Kordo::FireAlert(Words().combo, fighter.opInfo);
        }
        fighter.DamageMe(damage, hit.doesntKill);
    }

    void OverrideCameraSpeed() {
        if (!hit.overrideCameraSpeed) return;
        fighter.cameraScript->OverrideSpeed(hit.newMovementSpeed, hit.newRotationSpeed);
        Kordo::DelaySynchronizedAction(Action(fighter.cameraScript, &CameraScript::RestoreSpeed),
                                       hit.cameraSpeedDuration);
    }

    // Stun and push

    void Stun(int remainingFrames) {
        state.currentSubState = SubStates::Stunned;
        state.StunnedOpMove = attacker.state.currentMove;
        state.stunTime = StunSeconds(hit.hitStunType, hit.frameAdvantageOnHit, hit.hitStunOnHit, remainingFrames);
        if (Rules().characterRotationOptions.fixRotationOnHit) {
            fighter.testCharacterRotation(ControlsScript::InstantTurn);
        }
        if (!hit.resetPreviousHitStun) {
            // With a stun of 0.5 seconds, 3 combo hits and a share of -0.02, 0.44 seconds remain.
            state.stunTime += static_cast<float>(state.comboHits) * StunDeterioration.Or(0, combo.hitStunDeterioration);
        }
        // The minimum is in frames: 6 at 60 frames a second make 0.1 seconds. A stun given
        // directly in seconds is not raised to it.
        if (hit.hitStunType != HitStunType::Seconds) {
            state.stunTime = std::max(state.stunTime, combo.minHitStun / static_cast<float>(Rules().fps));
        }
        state.stunTime *= stunFactor;

        state.airRecoveryType = hit.overrideAirRecoveryType ? hit.newAirRecoveryType : combo.airRecoveryType;
        if (combo.fixJuggleWeight) physics.ApplyNewWeight(combo.juggleWeight);
        // The last two settings replace the computed stun, so they must follow the minimum and the
        // factor. Instant air recovery comes last and wins over the long stun of the dead.
        if (state.isDead) state.stunTime = DeadStunTime;
        if (TakesToTheAir() && state.airRecoveryType == AirRecoveryType::CantMove && hit.instantAirRecovery) {
            state.stunTime = InstantRecoveryTime;
        }
    }

    // With a maximum of 1, the second crumple in a row makes the count 2 and sends the fighter
    // into the air instead.
    bool IsCrumpleOverflow() const { return state.consecutiveCrumple > combo.maxConsecutiveCrumple; }
    bool TakesToTheAir() const { return isAirHit || IsCrumpleOverflow(); }

    float VerticalPush() {
        if (hit.pushForce.y > 0 || IsCrumpleOverflow() || (state.isDead && !isKnockDown)) return JugglePush();
        const bool isJumping = state.currentState == PossibleStates::StraightJump;
        // A fighter in the straight jump state that is still on the ground gets the general
        // vertical push when the hit has none of its own.
        return physics.IsGrounded() && hit.pushForce.y == 0 && isJumping ? Rules().VerticalPush : hit.pushForce.y;
    }

    float JugglePush() {
        if (combo.airJuggleDeteriorationType == AirJuggleDeteriorationType::ComboHits) {
            // TakeDamage has already counted this hit, so one comes off to leave those before it.
            // With the other types, `airJuggleHits` keeps its own count of juggle pushes.
            state.airJuggleHits = state.comboHits - 1;
        }
        const float loss = JuggleDeterioration.Or(0, combo.airJuggleDeterioration);
        // A push of 10 after two juggle hits, at a share of -0.1, becomes 8. The minimum push then
        // sets the floor.
        const float push = hit.pushForce.y + hit.pushForce.y * static_cast<float>(state.airJuggleHits) * loss;
        ++state.airJuggleHits;
        return std::max(push, combo.minPushForce);
    }

    void Push(float verticalPush) {
        physics.ResetForces(hit.resetPreviousHorizontalPush, hit.resetPreviousVerticalPush);
        // The direction comes from the attacker's facing, so it does not depend on which way the
        // struck fighter looks.
        physics.AddForce({hit.pushForce.x, verticalPush}, attacker.Facing());
        if (!hit.EnableAirForce) return;
        physics.ResetAirForces(hit.ResetPreviousAirHorizontalPush, hit.ResetPreviousAirVerticalPush);
        physics.AddAirForce(hit.PushAirForce, attacker.Facing(), true);
    }

    void React(float verticalPush) {
        // The launch is tried first, so a knockdown or crumple with enough lift flies instead. Of
        // the four outcomes, just the launch and the plain flinch call Push.
        if (verticalPush > 0 && (TakesToTheAir() || state.airRecoveryType == AirRecoveryType::DontRecover)) {
            Launch(verticalPush);
        } else if (const SubKnockdownOptions* knockDown = KnockDownOf(hit.hitType)) {
            const float fall = moveSet.GetAnimationLengh(state.currentHitAnimation);
            // Replaces the stun computed so far with the time of the fall plus the time on the
            // ground. A clip of 1.2 seconds at speed 1.5 adds 0.8; a speed of 0 adds nothing,
            // which avoids a division by zero.
            state.stunTime = (KnockDownClipSpeed() > 0 ? fall / KnockDownClipSpeed() : 0) +
                             fighter.AdjustKnockdownVariables(*knockDown);
            PlayReaction();
        } else if (hit.hitStrength == HitStrengh::Crumple) {
            state.stunTime += Rules().knockDownOptions.crumple.standUpTime;
            PlayReaction();
        } else {
            Push(verticalPush);
            PlayReaction();
            // Stretched over the stun of the knocked out, the reaction holds its first pose.
            FitReactionToStun(fighter, *reaction, Rules().hitOptions.useHitStunDeceleration);
        }
    }

    float KnockDownClipSpeed() const {
        if (hit.hitType == HitType::HighKnockdown) return moves.getHitHighKnockdown.animationSpeed;
        return (hit.hitType == HitType::MidKnockdown ? moves.getHitMidKnockdown : moves.getHitSweep).animationSpeed;
    }

    void Launch(float verticalPush) {
        if (!moves.getHitAir.clip1) ReportMissing({"Get Hit Air", "Get Hit Air"});
        Push(verticalPush);
        const bool isKnockedBack = moves.getHitKnockBack.clip1 && hit.pushForce.x > combo.knockBackMinForce;
        // The flight clip is chosen anew from the horizontal force, whatever ChooseReaction
        // picked.
        reaction = isKnockedBack ? &moves.getHitKnockBack : &moves.getHitAir;
        state.currentHitAnimation = reaction->name;
        PlayReaction();
        if (!reaction->autoSpeed) return;

        // Without a clip for the fall, this one spans the whole flight.
        const float flight = physics.GetPossibleAirTime(verticalPush) * (moves.fallingFromAirHit.clip1 ? 1.0f : 2.0f);
        // Stun may not outlast the flight, and a fighter that does not recover is stunned for
        // exactly that long. With a flight of 0.8 seconds, a stun of 1 second is cut to 0.8, and
        // the clip is then timed to fill it.
        if (state.stunTime > flight || state.airRecoveryType == AirRecoveryType::DontRecover) state.stunTime = flight;
        const float speed = SpeedToFill(moveSet.GetAnimationLengh(reaction->name), state.stunTime);
        moveSet.SetAnimationNormalizedSpeed(reaction->name, speed, true);
    }

    ControlsScript& fighter;
    const Hit& hit;
    // Members are initialized in the order of declaration, so `state` must stay above
    // `interrupted`, and `moveSet` above `moves`.
    ControlsState& state = fighter.state;
    ControlsScript& attacker = *fighter.opControlsScript;
    PhysicsScript& physics = fighter.Physics();
    MoveSetScript& moveSet = fighter.MoveSet();
    const BasicMoves& moves = *moveSet.basicMoves;
    const ComboOptions& combo = Rules().comboOptions;
    /// The move that was running. Held, because `effects` may point into it.
    const Ref<MoveInfo> interrupted = state.currentMove;

    // Starts as the hit's own effects or those for its strength. Absorb may point it at the
    // armor's effects, so it is final only after InterruptMove.
    const HitTypeOptions* effects =
        hit.overrideHitEffects ? &hit.hitEffects : &Rules().hitOptions.ByStrength(hit.hitStrength);
    const BasicMoveInfo* reaction = nullptr;
    bool isAirHit = false;
    bool isKnockDown = false;
    bool isAbsorbed = false;
    float damageFactor = 1;
    float stunFactor = 1;
};

}  // namespace

void ControlsScript::GetHit(const std::shared_ptr<Hit>& hit, int remainingFrames, const Contact& location) {
    state.hitStunDeceleration = 0;
    state.currentHit = hit;
    // Set before Take, which arranges through ResetHit or QueueResetHit for strikes to connect
    // again.
    HitBoxes().state.isHit = true;
    if (myInfo->headLook.disableOnHit) ToggleHeadLook(false);
    LandedHit(*this, *hit).Take(remainingFrames, location);
}
