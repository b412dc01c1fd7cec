/*
 * Gives the basic moves their fixed names and references, and finds the clip and the clip name for
 * a numbered variant of a move. One table, Slots, drives the naming: the BasicMoves constructor
 * stamps names and references from it, All lists the moves in its order, and the variant names are
 * built from it. Clip and ClipName share one test for numbers, so a number that is no variant
 * falls back to the first clip and the plain name alike.
 */
#include "moves/move_set_data.h"

#include <array>

namespace {

using Reference = BasicMoveReference;

// Ties a member of BasicMoves to its name and reference. The member pointer lets one loop reach
// the same field in whichever BasicMoves object it is applied to.
struct Slot {
    BasicMoveInfo BasicMoves::*field;
    const char* name;
    Reference reference;
};

// A move that is left out gets neither name nor reference from the constructor, and All skips it.
// A name need not equal its field: `fallingFromGroundBounce` goes by "fallingFromBounce".
constexpr Slot Slots[] = {
    {&BasicMoves::idle, "idle", Reference::Idle},
    {&BasicMoves::moveForward, "moveForward", Reference::MoveForward},
    {&BasicMoves::moveBack, "moveBack", Reference::MoveBack},
    {&BasicMoves::takeOff, "takeOff", Reference::TakeOff},
    {&BasicMoves::jumpStraight, "jumpStraight", Reference::JumpStraight},
    {&BasicMoves::jumpBack, "jumpBack", Reference::JumpBack},
    {&BasicMoves::jumpForward, "jumpForward", Reference::JumpForward},
    {&BasicMoves::fallStraight, "fallStraight", Reference::FallStraight},
    {&BasicMoves::fallBack, "fallBack", Reference::FallBack},
    {&BasicMoves::fallForward, "fallForward", Reference::FallForward},
    {&BasicMoves::landing, "landing", Reference::Landing},
    {&BasicMoves::crouching, "crouching", Reference::Crouching},
    {&BasicMoves::blockingCrouchingPose, "blockingCrouchingPose", Reference::BlockingCrouchingPose},
    {&BasicMoves::blockingCrouchingHit, "blockingCrouchingHit", Reference::BlockingCrouchingHit},
    {&BasicMoves::blockingHighPose, "blockingHighPose", Reference::BlockingHighPose},
    {&BasicMoves::blockingHighHit, "blockingHighHit", Reference::BlockingHighHit},
    {&BasicMoves::blockingLowHit, "blockingLowHit", Reference::BlockingLowHit},
    {&BasicMoves::blockingAirPose, "blockingAirPose", Reference::BlockingAirPose},
    {&BasicMoves::blockingAirHit, "blockingAirHit", Reference::BlockingAirHit},
    {&BasicMoves::parryCrouching, "parryCrouching", Reference::ParryCrouching},
    {&BasicMoves::parryHigh, "parryHigh", Reference::ParryHigh},
    {&BasicMoves::parryLow, "parryLow", Reference::ParryLow},
    {&BasicMoves::parryAir, "parryAir", Reference::ParryAir},
    {&BasicMoves::getHitHigh, "getHitHigh", Reference::HitStandingHigh},
    {&BasicMoves::getHitLow, "getHitLow", Reference::HitStandingLow},
    {&BasicMoves::getHitCrouching, "getHitCrouching", Reference::HitStandingCrouching},
    {&BasicMoves::getHitAir, "getHitAir", Reference::HitAirJuggle},
    {&BasicMoves::getHitKnockBack, "getHitKnockBack", Reference::HitKnockBack},
    {&BasicMoves::getHitHighKnockdown, "getHitHighKnockdown", Reference::HitStandingHighKnockdown},
    {&BasicMoves::getHitMidKnockdown, "getHitMidKnockdown", Reference::HitStandingMidKnockdown},
    {&BasicMoves::getHitSweep, "getHitSweep", Reference::HitSweep},
    {&BasicMoves::getHitCrumple, "getHitCrumple", Reference::HitCrumple},
    {&BasicMoves::groundBounce, "groundBounce", Reference::StageGroundBounce},
    {&BasicMoves::standingWallBounce, "standingWallBounce", Reference::StageStandingWallBounce},
    {&BasicMoves::standingWallBounceKnockdown, "standingWallBounceKnockdown",
     Reference::StageStandingWallBounceKnockdown},
    {&BasicMoves::airWallBounce, "airWallBounce", Reference::StageAirWallBounce},
    {&BasicMoves::fallDown, "fallDown", Reference::FallDownDefault},
    {&BasicMoves::fallingFromAirHit, "fallingFromAirHit", Reference::FallDownFromAirJuggle},
    {&BasicMoves::fallingFromGroundBounce, "fallingFromBounce", Reference::FallDownFromGroundBounce},
    {&BasicMoves::airRecovery, "airRecovery", Reference::AirRecovery},
    {&BasicMoves::standUp, "standUp", Reference::StandUpDefault},
    {&BasicMoves::standUpFromAirHit, "standUpFromAirHit", Reference::StandUpFromAirJuggle},
    {&BasicMoves::standUpFromKnockBack, "standUpFromKnockBack", Reference::StandUpFromKnockBack},
    {&BasicMoves::standUpFromStandingHighHit, "standUpFromStandingHighHit", Reference::StandUpFromStandingHighHit},
    {&BasicMoves::standUpFromStandingMidHit, "standUpFromStandingMidHit", Reference::StandUpFromStandingMidHit},
    {&BasicMoves::standUpFromSweep, "standUpFromSweep", Reference::StandUpFromSweep},
    {&BasicMoves::standUpFromCrumple, "standUpFromCrumple", Reference::StandUpFromCrumple},
    {&BasicMoves::standUpFromStandingWallBounce, "standUpFromStandingWallBounce",
     Reference::StandUpFromStandingWallBounce},
    {&BasicMoves::standUpFromAirWallBounce, "standUpFromAirWallBounce", Reference::StandUpFromAirWallBounce},
    {&BasicMoves::standUpFromGroundBounce, "standUpFromGroundBounce", Reference::StandUpFromGroundBounce},
};

// Number 1 is the plain clip, so variants run from 2 up to and including ClipCount; 0, 1 and
// negative numbers are not variants.
constexpr int FirstVariant = 2;
bool IsVariant(int number) { return number >= FirstVariant && number <= BasicMoveInfo::ClipCount; }

/// By reference and clip number. Stuns compare these names on every frame, so they are made once.
using VariantNames = std::array<std::array<std::string, BasicMoveInfo::ClipCount + 1>, std::size(Slots)>;

VariantNames MakeVariantNames() {
    VariantNames names;
    for (const Slot& slot : Slots) {
        for (int number = FirstVariant; IsVariant(number); ++number) {
            // The row is the reference's number, not the position in Slots, so each reference in
            // the table must be below the slot count. Number 2 of idle becomes "idle_2"; columns 0
            // and 1 stay empty.
            names[static_cast<int>(slot.reference)][number] = std::string(slot.name) + '_' + std::to_string(number);
        }
    }
    return names;
}

}  // namespace

const Ref<AnimationClip>& BasicMoveInfo::Clip(int number) const {
    // Index 0 holds clip2, so number 3 reads index 1, which is clip3. The five entries cover
    // numbers 2 to 6, so a larger ClipCount needs more entries here. A variant whose clip is unset
    // is returned as it is, not replaced by clip1.
    const Ref<AnimationClip>* const variants[] = {&clip2, &clip3, &clip4, &clip5, &clip6};
    return IsVariant(number) ? *variants[number - FirstVariant] : clip1;
}

const std::string& BasicMoveInfo::ClipName(int number) const {
    // Built on the first call and shared by all objects from then on, so a variant's name outlives
    // this object, while the plain `name` does not.
    static const VariantNames names = MakeVariantNames();
    // A variant's name follows from `reference` alone; changing `name` affects only the plain
    // clip.
    return IsVariant(number) ? names[static_cast<int>(reference)][number] : name;
}

BasicMoves::BasicMoves() {
    for (const Slot& slot : Slots) {
        (this->*slot.field).name = slot.name;
        (this->*slot.field).reference = slot.reference;
    }
}

std::vector<const BasicMoveInfo*> BasicMoves::All() const {
    // The pointers lead into this object, so they end with it, and a copy of BasicMoves needs its
    // own call.
    std::vector<const BasicMoveInfo*> all;
    for (const Slot& slot : Slots) all.push_back(&(this->*slot.field));
    return all;
}
