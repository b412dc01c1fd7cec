/// A fight with attacks made to measure, so that tests of the rules do not depend on how the characters are tuned.
#pragma once

#include <gmock/gmock.h>

#include "fighters/fight_rules.h"
#include "support/fight_fixture.h"

class AttackTest : public FightTest {
protected:
    static constexpr int HitFrame = 4;
    static constexpr int AttackFrames = 12;
    static constexpr float Damage = 50;

    /// A plain mid hit that reaches any fighter nearby, on the floor or in the air.
    static Hit Strike(HitType type = HitType::Mid, Vector2 push = {0, 0}) {
        Hit hit;
        hit.activeFramesBegin = HitFrame;
        hit.activeFramesEnds = HitFrame + 1;
        hit.hitType = type;
        hit.damageType = DamageType::Points;
        hit.damageOnHit = Damage;
        hit.hitStunOnHit = 30;
        hit.hitStunOnBlock = 10;
        hit.pushForce = push;
        hit.resetPreviousHorizontalPush = true;
        hit.resetPreviousVerticalPush = true;
        hit.groundBounce = false;
        hit.hurtBoxes.push_back({.bodyPart = BodyPart::upperTorso, .radius = 12});
        return hit;
    }

    /// It borrows the clip of the walk.
    static Ref<MoveInfo> Move(std::vector<Hit> hits = {}, int frames = AttackFrames) {
        auto move = std::make_shared<MoveInfo>();
        move->name = "moveForward";
        move->moveName = "Test";
        move->totalFrames = frames;
        move->startUpFrames = HitFrame - 1;
        move->hits = std::move(hits);
        move->blockableArea.bodyPart = BodyPart::upperTorso;
        move->blockableArea.radius = 12;
        move->blockableArea.activeFramesEnds = HitFrame + 2;
        return move;
    }

    /// Runs up to and including the frame in which the hit comes out.
    void Attack(int player, const Hit& hit) {
        Fighter(player).CastMove(Move({hit}), true);
        Step(HitFrame);
    }

    void WaitOutHitStop() {
        ASSERT_TRUE(StepUntil([] { return !P1().Physics().state.freeze && !P2().Physics().state.freeze; }));
    }

    /// The player's animations from now until it idles, each once.
    std::vector<std::string> AnimationsUntilIdle(int player) {
        std::vector<std::string> names;
        EXPECT_TRUE(StepUntil([&] {
            if (names.empty() || names.back() != Animation(player)) names.push_back(Animation(player));
            return IsIdle(player);
        }));
        return names;
    }

    static std::string Alert(const std::string& text, int player) { return fmt::format("{}:{}", text, player); }
};
