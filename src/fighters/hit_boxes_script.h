/// A fighter's body boxes, on its model, and the collision tests against them.
#pragma once

#include <span>
#include <vector>

#include "core/fight/hit_box.h"
#include "platform/content/asset.h"
#include "platform/scene/scene_object.h"

class ControlsScript;
class Renderer;
struct BlockArea;

class HitBoxesScript : public Component {
public:
    /// Everything a frame can change.
    struct State {
        std::vector<HitBox> hitBoxes;
        /// The fighter is taking a hit, and no other strike connects until ResetHit.
        bool isHit = false;
        /// The left and right boxes have exchanged their bones.
        bool currentMirror = false;
        /// What the running move has out, for display.
        std::shared_ptr<const std::vector<HurtBox>> activeHurtBoxes;
        HitConfirmType hitConfirmType = HitConfirmType::Hit;
        std::shared_ptr<const BlockArea> blockableArea;

        KORDO_STATE_FIELDS(hitBoxes, isHit, currentMirror, hitConfirmType)
        KORDO_UNLISTED("The running move's authored boxes, which the move itself names", activeHurtBoxes, blockableArea)
    } state;

    std::vector<HitBox>& hitBoxes = state.hitBoxes;
    float collisionBoxSize = 0;
    KORDO_FIELDS(hitBoxes, collisionBoxSize)

    Handle<ControlsScript> controlsScript;
    /// Set only when some box follows the model's bounds.
    Handle<Renderer> characterRenderer;

    /// Binds each box to the bone of its `PosName`.
    void OnCreate() override;
    void OnStart() override;

    /// The first contact of any hurt box with any body box, in list order. `mirror` is the side of the body's owner.
    static Contact TestCollision(std::span<HitBox> hitBoxes, std::span<const HurtBox> hurtBoxes,
                                 HitConfirmType hitConfirmType, int mirror, bool setHurtOffset = false,
                                 bool setHitOffset = false);
    /// These test the own boxes, and find no strike while `isHit`.
    Contact TestCollision(std::span<const HurtBox> hurtBoxes, HitConfirmType hitConfirmType);
    Contact TestCollisionWithMirror(std::span<const HurtBox> hurtBoxes, HitConfirmType hitConfirmType, int mirror);
    Contact TestCollision(std::span<const HurtBox> hurtBoxes, HitConfirmType hitConfirmType, int mirror,
                          bool setHurtOffset, bool setHitOffset);
    Contact TestCollision(const BlockArea& blockableArea);
    /// How deeply the two bodies overlap, summed over their body colliders.
    float TestCollision(std::span<const HitBox> opHitBoxes) const;

    void HideHitBoxes(bool hide);
    void HideHitBoxes(std::span<const BodyPart> bodyParts, bool hide);
    /// Keeps the leading limbs' boxes on the leading limbs of a model that mirrors its animation.
    void InvertHitBoxes(bool mirror);
    void ResetHit();
    /// The box that took the current hit; null when there is none.
    const HitBox* GetStrokeHitBox() const;

    /// Shows or hides what the part's bones carry. False when no box has that part.
    bool SetVisibility(BodyPart bodyPart, bool visible);
    void RestoreDefaultVisibility();
    /// Makes the bones follow the boxes' `visibility`.
    void ApplyVisibility();
    bool GetDefaultVisibility(BodyPart bodyPart) const;

    /// These read the first box of that part; without one they give zero or null.
    Vector3 GetPosition(BodyPart bodyPart) const;
    Vector3 GetOffsetPos(BodyPart bodyPart) const;
    SceneObject* GetTransform(BodyPart bodyPart) const;
    void SetTransform(BodyPart bodyPart, SceneObject* bone);
    std::vector<HitBox*> GetHitBoxes(std::span<const BodyPart> bodyParts);

    /// The model's extent, packed as (least x, least y, greatest x, greatest y).
    Rect GetBounds() const;
    void UpdateBounds(std::span<HurtBox> hurtBoxes) const;
    /// A bone by name, with or without the prefixes that modelling programs add.
    SceneObject* FindTransform(std::string_view searchString) const;

private:
    HitBox* Find(BodyPart bodyPart) const;
    bool NeedsRenderer() const;
};
