/*
 * Tests HitBoxesScript::TestCollision with one body box and one hurt box at a time. The fixture
 * gives each test a fresh global configuration and ties the body box to a scene object, while the
 * hurt box carries its own position. The tests vary shape, side, role, depth and model bounds, and
 * read both the returned contact and the mark left in the body box's state.
 */
#include "core/config.h"
#include "fighters/hit_boxes_script.h"
#include "support/runtime_fixture.h"

namespace {

class Collision : public RuntimeTest {
protected:
    Collision() {
        Kordo::config = std::make_shared<GlobalInfo>();
        body.position = SceneObject::Create("Bone");
    }

    bool Touches(HitConfirmType type = HitConfirmType::Hit, int mirror = 1) {
        return HitBoxesScript::TestCollision({&body, 1}, {&hurt, 1}, type, mirror).has_value();
    }

    HitBox body;
    HurtBox hurt;
};

TEST_F(Collision, ShapesMeetTheSameWayOnEitherSide) {
    constexpr auto Circle = HitBoxShape::circle;
    constexpr auto Rectangle = HitBoxShape::rectangle;
    // Both have radius 0.5, or reach from 0 to 2 in front of their owner and from 0 to 1 above. The body is at 0.
    const struct {
        HitBoxShape hurt, body;
        Vector2 attackerAt;
        bool touches;
    } cases[] = {
        {Circle, Circle, {-1, 0}, true},          {Circle, Circle, {-1.01f, 0}, false},
        {Rectangle, Rectangle, {-3.9f, 0}, true}, {Rectangle, Rectangle, {-4, 0}, false},
        {Rectangle, Rectangle, {-1, 1}, false},   {Rectangle, Circle, {-2.5f, 0}, true},
        {Rectangle, Circle, {0.6f, 0}, false},    {Rectangle, Circle, {-2.4f, 0.4f}, false},
        {Circle, Rectangle, {-2.5f, 1}, true},    {Circle, Rectangle, {0.6f, 0}, false},
        {Circle, Rectangle, {-1, 0.5f}, true},    {Circle, Rectangle, {-2.3f, 1.3f}, true},
    };
    // Two circles of radius 0.5 touch at a distance of exactly 1, but rectangles must overlap. The
    // body reaches from -2 to 0 towards the attacker: from -3.9 the attack ends at -1.9 and
    // touches, from -4 it ends at -2 and only meets the edge.
    body.rect = hurt.rect = {0, 0, 2, 1};
    for (const auto& c : cases) {
        hurt.shape = c.hurt;
        body.shape = c.body;
        for (const int mirror : {1, -1}) {
            // The attacker changes sides together with the mirror flag, so both passes must give
            // the same answer.
            hurt.position = {c.attackerAt.x * static_cast<float>(mirror), c.attackerAt.y, 0};
            EXPECT_EQ(Touches(HitConfirmType::Hit, mirror), c.touches) << "case " << &c - cases << ", side " << mirror;
        }
    }
}

TEST_F(Collision, ABoxsRoleDecidesWhatStrikesItAndOnlyStrikesMarkIt) {
    const struct {
        CollisionType role;
        bool hit, thrown, countered;
    } cases[] = {
        {CollisionType::bodyCollider, true, false, true},
        {CollisionType::hitCollider, true, false, true},
        {CollisionType::throwCollider, false, true, true},
        {CollisionType::noCollider, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.role));
        body.collisionType = c.role;
        EXPECT_EQ(Touches(HitConfirmType::Hit), c.hit);
        // A strike that lands sets the state to 1. The throw and the counter that follow must
        // leave it at 0 even when they touch, so the order of these calls matters.
        EXPECT_EQ(body.state, c.hit ? 1 : 0);
        EXPECT_EQ(Touches(HitConfirmType::Throw), c.thrown);
        EXPECT_EQ(Touches(HitConfirmType::CounterAttack), c.countered);
        EXPECT_EQ(body.state, 0);
    }
    body.collisionType = CollisionType::bodyCollider;
    body.hide = true;
    EXPECT_FALSE(Touches());
}

TEST_F(Collision, DepthCountsOnlyWhenConfigured) {
    // Five units of depth are far beyond both radii, yet the boxes touch until the configuration
    // asks for 3D hits.
    hurt.position = {0, 0, 5};
    EXPECT_TRUE(Touches());
    Kordo::config->detect3D_Hits = true;
    EXPECT_FALSE(Touches());
}

TEST_F(Collision, ARectangleThatFollowsBoundsSpansTheModelWithItsWidthAsMargin) {
    body.shape = HitBoxShape::rectangle;
    body.rect = {0, 0, 2, 1};
    body.followXBounds = true;
    // The model spans 10 to 14, and half of the width of 2 is added on each side, giving 9 to 15.
    // The hurt circle of radius 0.5 therefore touches from 8.6, where it reaches 9.1, but not from
    // 8.4, where it ends at 8.9.
    body.rendererBounds = {10, 0, 14, 1};
    for (const auto& [x, touches] : {std::pair(8.4f, false), {8.6f, true}, {15.4f, true}, {15.6f, false}}) {
        hurt.position.x = x;
        EXPECT_EQ(Touches(), touches) << x;
    }
}

}  // namespace
