/*
 * Ties a fighter's body boxes to the bones of its model and answers queries about them by body
 * part. OnCreate looks up the bones first, since positions and visibility are read through them;
 * OnStart then fetches a renderer, but only when some box takes its size from the model's extent.
 * The methods share the box list in `state`, reached through the `hitBoxes` reference. Later
 * visibility changes go through Show, which keeps a box's flag and its bone in step.
 */
#include "fighters/hit_boxes_script.h"

#include "fighters/controls_script.h"
#include "moves/move_info.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/render/renderer.h"

namespace {

// The left part comes first in each pair. InvertHitBoxes relies on this: listing a pair both ways
// round would swap it twice and undo the change.
constexpr std::pair<BodyPart, BodyPart> LimbPairs[] = {
    {BodyPart::leftCalf, BodyPart::rightCalf},       {BodyPart::leftFoot, BodyPart::rightFoot},
    {BodyPart::leftForearm, BodyPart::rightForearm}, {BodyPart::leftHand, BodyPart::rightHand},
    {BodyPart::leftThigh, BodyPart::rightThigh},     {BodyPart::leftUpperArm, BodyPart::rightUpperArm},
};

template <class Box>
bool FollowsBounds(const Box& box) {
    return box.followXBounds || box.followYBounds;
}

// True when the block area or at least one hurt box of one hit needs the model's extent. One such
// box is enough to make OnStart fetch the renderer.
bool UsesBounds(const MoveInfo& move) {
    const auto hitUsesBounds = [](const Hit& hit) {
        return std::any_of(hit.hurtBoxes.begin(), hit.hurtBoxes.end(), FollowsBounds<HurtBox>);
    };
    return FollowsBounds(move.blockableArea) || std::any_of(move.hits.begin(), move.hits.end(), hitUsesBounds);
}

// Show dereferences the bone without a check, so callers test this first.
bool HasVisibility(const HitBox& box) { return box.position && box.bodyPart != BodyPart::none; }

void Show(HitBox& box, bool visible) {
    box.visibility = visible;
    // SetActive is called only on a real change, so repeating the same visibility costs no more
    // than the comparison.
    if (box.position->IsActiveSelf() != visible) box.position->SetActive(visible);
}

}  // namespace

void HitBoxesScript::OnCreate() {
    for (HitBox& box : hitBoxes) {
        // A bone that is already set is kept; the name lookup only fills gaps.
        if (!box.position) box.position = FindTransform(box.PosName);
        if (box.position) {
            // The starting flag is taken from the model, so a bone that begins inactive is
            // recorded as hidden.
            box.visibility = box.position->IsActiveSelf();
        } else {
            Log::WarningOnce("The model {} has no bone \"{}\" for a body box", Object().name, box.PosName);
        }
    }
}

void HitBoxesScript::OnStart() {
    // A model that a menu shows has no fighter.
    if (!controlsScript || !NeedsRenderer()) return;
    characterRenderer = Object().GetInChildren<Renderer>();
    if (!characterRenderer) {
        Log::Warning("Warning: You are trying to access the character's bounds, but it does not have a renderer.");
    }
}

bool HitBoxesScript::NeedsRenderer() const {
    if (std::any_of(hitBoxes.begin(), hitBoxes.end(), FollowsBounds<HitBox>)) return true;
    // Moves of all stances are searched, not just those of the current one, because the renderer
    // is fetched once at the start.
    for (const MoveSetData& stance : controlsScript->myInfo->moves) {
        for (const Ref<MoveInfo>& move : stance.attackMoves) {
            if (move && UsesBounds(*move)) return true;
        }
    }
    return false;
}

void HitBoxesScript::HideHitBoxes(bool hide) {
    for (HitBox& box : hitBoxes) box.hide = hide;
}

void HitBoxesScript::HideHitBoxes(std::span<const BodyPart> bodyParts, bool hide) {
    for (HitBox& box : hitBoxes) {
        if (HasItem(bodyParts, box.bodyPart)) box.hide = hide;
    }
}

void HitBoxesScript::InvertHitBoxes(bool mirror) {
    // The swap is its own inverse, so a repeated call with the same side must do nothing or it
    // would put the limbs back.
    if (state.currentMirror == mirror) return;
    state.currentMirror = mirror;
    for (HitBox& first : hitBoxes) {
        for (HitBox& second : hitBoxes) {
            // Of the two orders in which the loops meet a pair, only (left, right) is listed, so a
            // left and a right box trade bones once.
            if (!HasItem(LimbPairs, std::pair(first.bodyPart, second.bodyPart))) continue;
            std::swap(first.position, second.position);
            // The flag describes the bone, so it moves along with it. The body part and the
            // default visibility stay with the box.
            std::swap(first.visibility, second.visibility);
        }
    }
}

void HitBoxesScript::ResetHit() {
    for (HitBox& box : hitBoxes) box.state = 0;
    state.isHit = false;
}

// Needs both the hit flag and a box whose state is 1, and ResetHit clears both. With several
// marked boxes, the first in list order is returned.
const HitBox* HitBoxesScript::GetStrokeHitBox() const {
    if (!state.isHit) return nullptr;
    for (const HitBox& box : hitBoxes) {
        if (box.state == 1) return &box;
    }
    return nullptr;
}

bool HitBoxesScript::SetVisibility(BodyPart bodyPart, bool visible) {
    bool found = false;
    for (HitBox& box : hitBoxes) {
        // Boxes without a bone are passed over, so the result is also false when the part exists
        // but none of its boxes is bound.
        if (box.bodyPart != bodyPart || !HasVisibility(box)) continue;
        Show(box, visible);
        found = true;
    }
    return found;
}

// Overwrites each bound box's current flag, so an earlier SetVisibility is lost and
// ApplyVisibility afterwards shows the defaults.
void HitBoxesScript::RestoreDefaultVisibility() {
    for (HitBox& box : hitBoxes) {
        if (HasVisibility(box)) Show(box, box.defaultVisibility);
    }
}

void HitBoxesScript::ApplyVisibility() {
    for (HitBox& box : hitBoxes) {
        if (HasVisibility(box)) Show(box, box.visibility);
    }
}

bool HitBoxesScript::GetDefaultVisibility(BodyPart bodyPart) const {
    return std::any_of(hitBoxes.begin(), hitBoxes.end(),
                       [bodyPart](const HitBox& box) { return box.bodyPart == bodyPart && box.defaultVisibility; });
}

// A const method can hand out a mutable box because `hitBoxes` is a reference member, and const
// does not reach through a reference. SetTransform depends on this.
HitBox* HitBoxesScript::Find(BodyPart bodyPart) const {
    for (HitBox& box : hitBoxes) {
        if (box.bodyPart == bodyPart) return &box;
    }
    return nullptr;
}

Vector3 HitBoxesScript::GetPosition(BodyPart bodyPart) const {
    const SceneObject* bone = GetTransform(bodyPart);
    return bone ? bone->Position() : Vector3(0);
}

Vector3 HitBoxesScript::GetOffsetPos(BodyPart bodyPart) const {
    const HitBox* box = Find(bodyPart);
    return box ? Vector3(box->offSet, 0) : Vector3(0);
}

SceneObject* HitBoxesScript::GetTransform(BodyPart bodyPart) const {
    const HitBox* box = Find(bodyPart);
    return box ? box->position.Get() : nullptr;
}

void HitBoxesScript::SetTransform(BodyPart bodyPart, SceneObject* bone) {
    if (HitBox* box = Find(bodyPart)) box->position = bone;
}

// The result follows the order of the box list, not that of `bodyParts`. The pointers lead into
// the vector, so they are valid only until it grows or is replaced.
std::vector<HitBox*> HitBoxesScript::GetHitBoxes(std::span<const BodyPart> bodyParts) {
    std::vector<HitBox*> found;
    for (HitBox& box : hitBoxes) {
        if (HasItem(bodyParts, box.bodyPart)) found.push_back(&box);
    }
    return found;
}

Rect HitBoxesScript::GetBounds() const {
    if (!characterRenderer) return {};
    const Bounds bounds = characterRenderer->WorldBounds();
    // The last two values are the greatest corner, not a width and height. Without a renderer the
    // method returns a default Rect.
    return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

void HitBoxesScript::UpdateBounds(std::span<HurtBox> hurtBoxes) const {
    for (HurtBox& box : hurtBoxes) {
        if (FollowsBounds(box)) box.rendererBounds = GetBounds();
    }
}

SceneObject* HitBoxesScript::FindTransform(std::string_view searchString) const {
    // Prefixes are tried in this order and the first match wins. For an object named "Hero" and
    // the bone "Head" the lookups are "mixamorig:Head", "Hero:Head" and then "Head".
    for (const std::string& prefix : {std::string("mixamorig:"), Object().name + ":", std::string()}) {
        if (SceneObject* bone = Object().FindDescendant(prefix + std::string(searchString))) return bone;
    }
    return nullptr;
}
