// A projectile's launch, its place and its snapshot.
#include "core/seams/frame_loop_status.h"
#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"

namespace {

/// A Bezier flight's offsets and time are authored for a throw of this length.
constexpr float ReferenceThrow = 18;

bool IsTryMode() { return Kordo::FrameLoop().IsTryMode(); }

// Sizes without a case of their own, `None` among them, get the shortest pause.
float PauseSeconds(Sizes spaceBetweenHits) {
    switch (spaceBetweenHits) {
        case Sizes::Small: return 0.15f;
        case Sizes::Medium: return 0.2f;
        case Sizes::High: return 0.3f;
        default: return 0.1f;
    }
}

}  // namespace

// The order matters: the aim is taken from the spawn point, the casting offset is applied next,
// and the Bezier path is planned from the shifted position.
void ProjectileMoveScript::Init() {
    state = {};
    state.totalHits = data.totalHits;
    state.DoNotHit = data.DoNotHit;
    // Filled before Aim, because TPosition reads this copy in try mode.
    state._TPosition = Object().Position();
    directionVector = mirror == 1 ? -Math::Right : Math::Right;
    spaceBetweenHits = PauseSeconds(data.spaceBetweenHits);

    Aim();
    // With `DestroyWhenRageDone` no timed removal is set up here.
    if (!data.DestroyWhenRageDone) SpawnedObjects::DestroyObjectAfter(&Object(), data.duration, data.IsFreezeAction);
    // A mirror of 1 flips the x: an offset of (2, 1, 0) becomes (-2, 1, 0), matching the flight
    // direction chosen above.
    Object().Translate(data.castingOffSet * Vector3(-mirror, 1, 1));
    // In try mode this brings the state's copy up to date with the shifted object; otherwise it
    // writes back the same place.
    SetTPosition(Object().Position());
    if (data.MovementType == ProjectileMovement::Bezier) PlanBezierPath();
    BuildBoxes();
    BuildHit();
    StartBuffs();
    _opMirror = opControlsScript->state.mirror;
}

// The direction is a sine and cosine pair on two perpendicular axes, so its length is 1 and
// `movement` is exactly as long as `speed`.
void ProjectileMoveScript::Aim() {
    float angle = static_cast<float>(data.directionAngle) / 180 * Math::Pi;
    if (data.BindAngle) {
        const BodyPart part = data.TargetOpBodypary;
        const Vector3 toTarget =
            opHitBoxesScript->GetPosition(part) + opHitBoxesScript->GetOffsetPos(part) - TPosition();
        angle = Math::Atan2(toTarget.y, toTarget.x);
        // The angle is measured from the right, but with this mirror `directionVector` points
        // left, so it becomes pi minus the angle. A target up and to the left at 135 degrees turns
        // into 45 degrees above the left axis.
        if (mirror > 0) angle = -(angle - Math::Pi);
    }
    m_Dir = Math::Sin(angle) * Math::Up + Math::Cos(angle) * directionVector;
    state.movement = m_Dir * static_cast<float>(data.speed);
}

// Builds either a cubic curve to the opponent or a quadratic one back to the owner, then scales
// the flight time by the length of the throw. The positions are read once, so the path doesn't
// follow anyone who moves later.
void ProjectileMoveScript::PlanBezierPath() {
    const Vector3 start = TPosition();
    const Vector3 owner = myControlsScript->TPosition();
    const Vector3 opponent = opControlsScript->TPosition();
    const auto side = static_cast<float>(mirror);
    float length = ReferenceThrow;
    if (data.TagetType == BezierTagetType::Oponent) {
        length = Math::Distance(start, opponent);
        // A new curve has the type `Quadratic`, so all four points count. The x offset grows with
        // the throw while the y does not: at a length of 9, an offset of 6 becomes 9 * (6 / 18) =
        // 3.
        m_BezierCurve = {
            start,
            start + Vector3(length * (data.BezierOffset.x / ReferenceThrow) * side, data.BezierOffset.y, 0),
            {opponent.x, start.y, opponent.z},
            {opponent.x - data.BezierOpOffset.x * side, start.y + data.BezierOpOffset.y, opponent.z}};
    } else {
        // This type uses only the first three points, so the flight ends at the third, which is
        // the owner's x with `BezierMyOffset` applied; the fourth has no influence.
        m_BezierCurve = {start,
                         start + Vector3(-data.BezierOffset.x * side, data.BezierOffset.y, 0),
                         {owner.x - data.BezierMyOffset.x * side, start.y + data.BezierMyOffset.y, owner.z},
                         owner};
        // Must follow the assignment above, which resets the type to its default.
        m_BezierCurve.Btype = BezierType::Linear;
    }
    const bool isSloped = data.DurationType == DurationType::Slope;
    // A slope makes the time grow with the distance between the fighters: (0.05, 0.5) at 10 units
    // gives 0.05 * 10 + 0.5 = 1 second.
    const float seconds = isSloped ? data.Slope.x * Math::Distance(owner, opponent) + data.Slope.y : data.duration;
    // Keeps the pace even over different throws: 1 second at a length of 9 becomes 0.5. On the way
    // to the owner the length is still the reference, so the time is unchanged.
    m_BezierTime = length * seconds / ReferenceThrow;
}

// Without a hurt box there is no hit box either, so code that uses `hitBox` has to check it, as
// Save and Restore do.
void ProjectileMoveScript::BuildBoxes() {
    blockableArea = data.blockableArea;
    hurtBox = data.hurtBox;
    hitBox.reset();
    projectileRenderer = nullptr;
    if (!hurtBox) return;

    hitBox = HitBox();
    hitBox->shape = hurtBox->shape;
    hitBox->rect = hurtBox->rect;
    hitBox->followXBounds = hurtBox->followXBounds;
    hitBox->followYBounds = hurtBox->followYBounds;
    hitBox->radius = hurtBox->radius;
    hitBox->offSet = hurtBox->offSet;
    // Points at the projectile's own object, so the box goes where the object goes.
    hitBox->position = &Object();
    UpdateRenderer();
}

// Gives each projectile a hit of its own, copied from `data`. Snapshots carry only its
// `pushForce`, so the other fields have to stay as they are set here.
void ProjectileMoveScript::BuildHit() {
    hit = std::make_shared<Hit>();
    hit->hitType = data.hitType;
    hit->spaceBetweenHits = data.spaceBetweenHits;
    hit->hitStrength = data.hitStrength;
    hit->hitStunType = HitStunType::Frames;
    hit->hitStunOnHit = static_cast<float>(data.hitStunOnHit);
    hit->hitStunOnBlock = static_cast<float>(data.hitStunOnBlock);
    hit->damageOnHit = data.damageOnHit;
    hit->damageOnBlock = data.damageOnBlock;
    hit->damageScaling = data.damageScaling;
    hit->damageType = data.damageType;
    hit->groundHit = data.groundHit;
    hit->airHit = data.airHit;
    hit->downHit = data.downHit;
    hit->overrideHitEffects = data.overrideHitEffects;
    hit->armorBreaker = data.armorBreaker;
    hit->hitEffects = data.hitEffects;
    hit->resetPreviousHorizontalPush = data.resetPreviousHorizontalPush;
    hit->resetPreviousVerticalPush = data.resetPreviousVerticalPush;
    hit->pushForce = data.pushForce;
    hit->EnableAirForce = data.EnableAirForce;
    hit->ResetPreviousAirHorizontalPush = data.ResetPreviousAirHorizontalPush;
    hit->ResetPreviousAirVerticalPush = data.ResetPreviousAirVerticalPush;
    hit->PushAirForce = data.PushAirForce;
}

// The first name alone decides the two flags, but every name is passed on to the buff manager. The
// test for an empty list protects the calls to front().
void ProjectileMoveScript::StartBuffs() {
    m_BuffEffectExist = m_IsRangeEffect = false;
    BuffManager* buffs = Kordo::GetBuffManager();
    if (!data.Enable_BuffEffect || data.EffectName.empty() || !buffs) return;
    if (const BuffInfo* table = buffs->MainBuffInfo.get()) {
        m_BuffEffectExist = table->CheckBuffExist(data.EffectName.front());
        m_IsRangeEffect = table->CheckIsRangeEffect(data.EffectName.front());
    }
    for (const std::string& name : data.EffectName) buffs->UpdatePlayerBuff(*this, name);
}

// Looks for a renderer only if the box follows its bounds on some axis. With several, the last one
// found is used.
void ProjectileMoveScript::UpdateRenderer() {
    if (!hurtBox || !(hurtBox->followXBounds || hurtBox->followYBounds)) return;
    const std::vector<Renderer*> renderers = Object().GetAllInChildren<Renderer>();
    projectileRenderer = renderers.empty() ? nullptr : renderers.back();
    if (!projectileRenderer) {
        Log::WarningOnce("Warning: You are trying to access the projectile's bounds, but it does not have a renderer.");
    }
}

// Gives an empty rectangle when UpdateRenderer found nothing or had no need to look; depth is
// dropped.
Rect ProjectileMoveScript::GetBounds() const {
    if (!projectileRenderer) return {};
    const Bounds bounds = projectileRenderer->WorldBounds();
    return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

// Try mode works on the copy in `state`, so a trial step leaves the scene object where it is.
// Reads and writes of the position should go through this pair to stay on the same copy.
Vector3 ProjectileMoveScript::TPosition() const { return IsTryMode() ? state._TPosition : Object().Position(); }

void ProjectileMoveScript::SetTPosition(Vector3 position) {
    if (IsTryMode()) {
        state._TPosition = position;
    } else {
        Object().SetPosition(position);
    }
}

void ProjectileMoveScript::AddAllStackObj(SceneObject& aObj) const {
    SpawnedObjects::AddAllStackObj(aObj, myControlsScript->playerNum);
}

// Needs Init to have run, since `hit` is dereferenced unchecked. The local position is kept, and
// Restore writes it back as such.
void ProjectileMoveScript::Save(Snapshot& snapshot) const {
    snapshot.state = state;
    snapshot.position = Object().LocalPosition();
    snapshot.pushForce = hit->pushForce;
    snapshot.rendererBounds = hitBox ? hitBox->rendererBounds : Rect();
}

// Puts back values only and builds nothing: the hit and the boxes must still exist from Init, and
// saved bounds are ignored if there is no hit box.
void ProjectileMoveScript::Restore(const Snapshot& snapshot) {
    state = snapshot.state;
    Object().SetLocalPosition(snapshot.position);
    hit->pushForce = snapshot.pushForce;
    if (hitBox) hitBox->rendererBounds = snapshot.rendererBounds;
}
