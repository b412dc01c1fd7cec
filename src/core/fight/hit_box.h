/// The boxes that hits are made of. A hit box is a part of a body that can be struck; a hurt box strikes.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/fight/hit_types.h"
#include "platform/base/fields.h"
#include "platform/base/handle.h"
#include "platform/math/rect.h"

class SceneObject;

/// A body box, which follows a bone.
struct HitBox {
    /// Whether the body part shows at the start of a move.
    bool defaultVisibility = true;
    BodyPart bodyPart = BodyPart::none;
    HitBoxType type = HitBoxType::high;
    HitBoxShape shape = HitBoxShape::circle;
    /// From the bone, in world units.
    Rect rect{0, 0, 4, 4};
    /// The rectangle spans the model's width or height instead.
    bool followXBounds = false;
    bool followYBounds = false;
    float radius = 0.5f;
    /// Moves the circle, for callers that ask for offsets.
    Vector2 offSet{0};
    CollisionType collisionType = CollisionType::bodyCollider;
    /// The bone, bound by `PosName` when the model is made.
    Handle<SceneObject> position;
    std::string PosName;

    /// 1 while this is the box that the last successful strike touched.
    int state = 0;
    /// The model's extent, packed as (least x, least y, greatest x, greatest y).
    Rect rendererBounds;
    /// A hidden box cannot be struck.
    bool hide = false;
    bool visibility = false;

    KORDO_FIELDS(defaultVisibility, bodyPart, type, shape, rect, followXBounds, followYBounds, radius, offSet,
                 collisionType, position, PosName, state, rendererBounds, hide, visibility)
};

/// An attacking box.
struct HurtBox {
    /// The attacker's body part that it follows.
    BodyPart bodyPart = BodyPart::none;
    HitBoxShape shape = HitBoxShape::circle;
    Rect rect{0, 0, 4, 4};
    bool followXBounds = false;
    bool followYBounds = false;
    float radius = 0.5f;
    Vector2 offSet{0};
    /// Built from a blockable area.
    bool isBlock = false;

    /// In the world. Scratch values: whoever tests the box writes both first.
    Vector3 position{0};
    Rect rendererBounds;

    KORDO_FIELDS(bodyPart, shape, rect, followXBounds, followYBounds, radius, offSet, isBlock)
};

/// Where two boxes met, indexed by HitEffectSpawnPoint: the hurt box, the struck body box and their midpoint.
using ContactPoints = std::array<Vector3, 3>;
/// The result of a collision test: empty without contact.
using Contact = std::optional<ContactPoints>;
