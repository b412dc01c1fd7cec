/// The geometry of hits: circles and rectangles in the plane of the fight.
#include "fighters/controls_script.h"
#include "fighters/fight_rules.h"
#include "fighters/hit_boxes_script.h"
#include "moves/block_area.h"

namespace {

/// The depth that planar tests give every point, which puts hit sparks in front of the fighters.
constexpr float PlanarDepth = -1;

/// A rectangle of negative width reaches to the left of its x.
float DistanceToRect(Vector3 point, const Rect& rect) {
    // Sorting the edges allows a negative width: x 2 with width -3 spans -1 to 2. The height is
    // not sorted and must not be negative. A point inside gets distance 0, and one that is off by
    // 3 and 4 gets 5.
    const float left = std::min(rect.x, rect.Right());
    const float right = std::max(rect.x, rect.Right());
    const float gapX = std::max({left - point.x, point.x - right, 0.0f});
    const float gapY = std::max({rect.y - point.y, point.y - rect.Top(), 0.0f});
    return gapX == 0 || gapY == 0 ? gapX + gapY : Math::Length(Vector2(gapX, gapY));
}

/// Stretches the rectangle over the model along the axes that the box follows, with its own size as a margin.
template <class Box>
Rect FollowBounds(Rect rect, const Box& box) {
    const Rect& packed = box.rendererBounds;
    if (box.followXBounds) {
        rect.x = packed.x - box.rect.width / 2;
        // The width field of the packed bounds serves as the right edge, and the height field as
        // the top. With x 2, width 5 and a box width of 1, the result starts at 1.5 and is 5 + 1 -
        // 2 = 4 wide, half a unit beyond the model on both sides.
        rect.width = (packed.width + box.rect.width) - packed.x;
    }
    if (box.followYBounds) {
        rect.y = packed.y - box.rect.height / 2;
        rect.height = (packed.height + box.rect.height) - packed.y;
    }
    return rect;
}

/// The box's rectangle in the world for an owner who faces `facing` along x.
template <class Box>
Rect FacingRect(const Box& box, Vector3 position, float facing) {
    // Mirrors the rectangle but keeps its width positive. With rect.x 1, width 2 and the owner at
    // 10, facing 1 covers 11 to 13; facing -1 starts at 10 - 3 and covers 7 to 9.
    const float nearEdge = box.rect.x + (facing < 0 ? box.rect.width : 0);
    return FollowBounds({position.x + nearEdge * facing, position.y + box.rect.y, box.rect.width, box.rect.height},
                        box);
}

struct BoxPairTest {
    /// The side of the body's owner, which is the way that the attacker faces.
    float mirror;
    bool setHurtOffset;
    bool setHitOffset;

    // Chooses the test by the two shapes. Rectangles of the hurt box open towards `mirror` and
    // those of the body towards -mirror, since the two fighters face each other. Exact contact
    // counts wherever a circle is involved.
    bool Touches(const HurtBox& hurt, Vector3 hurtPoint, const HitBox& body, Vector3 bodyPoint) const {
        const bool bodyIsRect = body.shape == HitBoxShape::rectangle;
        if (hurt.shape == HitBoxShape::rectangle) {
            const Rect hurtRect = FacingRect(hurt, hurtPoint, mirror);
            return bodyIsRect ? FacingRect(body, bodyPoint, -mirror).Overlaps(hurtRect)
                              : DistanceToRect(bodyPoint, hurtRect) <= body.radius;
        }
        if (bodyIsRect) {
            // Mirrors by negating the width, which DistanceToRect accepts. With mirror 1, rect.x 1
            // and width 2 at 10, this is x 9 and width -2, again 7 to 9.
            const Rect bodyRect{body.rect.x * -mirror + bodyPoint.x, body.rect.y + bodyPoint.y,
                                body.rect.width * -mirror, body.rect.height};
            return DistanceToRect(hurtPoint, FollowBounds(bodyRect, body)) <= hurt.radius;
        }
        // Offsets matter for two circles only; the cases with a rectangle have returned by now.
        if (setHurtOffset) hurtPoint += Vector3(hurt.offSet.x * -mirror, hurt.offSet.y, 0);
        if (setHitOffset) bodyPoint += Vector3(body.offSet.x * mirror, body.offSet.y, 0);
        return Math::Distance(hurtPoint, bodyPoint) <= hurt.radius + body.radius;
    }
};

// A plain hit ignores throw boxes and a throw accepts nothing else; other confirm types accept
// both. Boxes without a position are left out here, so callers can read it unchecked.
bool CanBeStruck(const HitBox& box, HitConfirmType confirmType) {
    if (box.hide || box.collisionType == CollisionType::noCollider || !box.position) return false;
    const bool isThrowBox = box.collisionType == CollisionType::throwCollider;
    if (confirmType == HitConfirmType::Hit) return !isThrowBox;
    return confirmType != HitConfirmType::Throw || isThrowBox;
}

// With one depth for all points, distances depend on x and y alone, and fighters standing at
// different depths can still touch.
Vector3 InFightPlane(Vector3 point, float depth) {
    if (!Rules().detect3D_Hits) point.z = depth;
    return point;
}

bool IsBody(const HitBox& box) { return box.collisionType == CollisionType::bodyCollider && box.position; }

}  // namespace

Contact HitBoxesScript::TestCollision(std::span<HitBox> hitBoxes, std::span<const HurtBox> hurtBoxes,
                                      HitConfirmType hitConfirmType, int mirror, bool setHurtOffset,
                                      bool setHitOffset) {
    // Returns at the first touching pair, going through the body boxes and, for each, the hurt
    // boxes. List order therefore decides which contact is reported when several overlap.
    const BoxPairTest test{static_cast<float>(mirror), setHurtOffset, setHitOffset};
    for (HitBox& body : hitBoxes) {
        if (!CanBeStruck(body, hitConfirmType)) continue;
        body.state = 0;
        const Vector3 bodyPoint = InFightPlane(body.position->Position(), PlanarDepth);
        for (const HurtBox& hurt : hurtBoxes) {
            const Vector3 hurtPoint = InFightPlane(hurt.position, PlanarDepth);
            if (!test.Touches(hurt, hurtPoint, body, bodyPoint)) continue;
            if (hitConfirmType == HitConfirmType::Hit) body.state = 1;
            return ContactPoints{hurtPoint, bodyPoint, (hurtPoint + bodyPoint) / 2.0f};
        }
    }
    // No contact clears the mark on all boxes, including those that CanBeStruck skipped above.
    for (HitBox& body : hitBoxes) body.state = 0;
    return std::nullopt;
}

Contact HitBoxesScript::TestCollision(std::span<const HurtBox> hurtBoxes, HitConfirmType hitConfirmType) {
    return TestCollisionWithMirror(hurtBoxes, hitConfirmType, controlsScript->state.mirror);
}

Contact HitBoxesScript::TestCollisionWithMirror(std::span<const HurtBox> hurtBoxes, HitConfirmType hitConfirmType,
                                                int mirror) {
    return TestCollision(hurtBoxes, hitConfirmType, mirror, false, false);
}

Contact HitBoxesScript::TestCollision(std::span<const HurtBox> hurtBoxes, HitConfirmType hitConfirmType, int mirror,
                                      bool setHurtOffset, bool setHitOffset) {
    // A fighter already marked as hit cannot be hit again by the same test, but throws and other
    // confirm types still go through.
    if (hitConfirmType == HitConfirmType::Hit && state.isHit) return std::nullopt;
    for (HitBox& box : hitBoxes) {
        // Refreshed before the test, because FollowBounds stretches the rectangle over these
        // bounds.
        if (box.followXBounds || box.followYBounds) box.rendererBounds = GetBounds();
    }
    return TestCollision(hitBoxes, hurtBoxes, hitConfirmType, mirror, setHurtOffset, setHitOffset);
}

// Presents the area as a single hurt box. It calls the overload that takes the body boxes
// directly, so state.isHit does not suppress the answer.
Contact HitBoxesScript::TestCollision(const BlockArea& blockableArea) {
    HurtBox box;
    box.position = blockableArea.position;
    box.shape = blockableArea.shape;
    box.rect = blockableArea.rect;
    box.followXBounds = blockableArea.followXBounds;
    box.followYBounds = blockableArea.followYBounds;
    box.radius = blockableArea.radius;
    box.offSet = blockableArea.offSet;
    box.isBlock = true;
    return TestCollision(hitBoxes, {&box, 1}, HitConfirmType::Hit, controlsScript->state.mirror);
}

float HitBoxesScript::TestCollision(std::span<const HitBox> opHitBoxes) const {
    float overlap = 0;
    for (const HitBox& own : hitBoxes) {
        if (!IsBody(own)) continue;
        const Vector3 ownPoint = InFightPlane(own.position->Position(), 0);
        for (const HitBox& other : opHitBoxes) {
            if (!IsBody(other)) continue;
            const float reach = own.radius + other.radius;
            const float distance = Math::Distance(ownPoint, InFightPlane(other.position->Position(), 0));
            // Sums the depth over all pairs of body boxes instead of taking the deepest. Radii 0.5
            // and 0.4 at distance 0.7 add 0.2, and a second such pair makes it 0.4. Only radii
            // count here, whatever the shape, and 0 means that nothing overlaps.
            if (distance <= reach) overlap += reach - distance;
        }
    }
    return overlap;
}
