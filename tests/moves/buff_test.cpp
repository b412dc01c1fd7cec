/*
 * Casts buffs on the fighters and checks what they change and that the change is undone. A test
 * writes a definition into the table that the buff manager reads, fires a motionless projectile
 * that carries the buff by name, and reads the computed values or the fighter's physics.
 * Destroying the carrier ends the buff. Define must come before Cast, and both Cast and End step
 * three frames so that the effect shows by the time they return.
 */
#include <cmath>

#include "core/subsystems.h"
#include "fighters/buffs/buff_manager.h"
#include "netcode/rollback/rollback_data.h"
#include "support/move_fixture.h"

namespace {

using enum BuffActionType;
using enum BuffComputeType;

class Buffs : public MoveTest {
protected:
    void SetUp() override {
        MoveTest::SetUp();
        // The manager shares this table, so what Define adds later is seen without setting it
        // again.
        Kordo::GetBuffManager()->MainBuffInfo = table;
        Reset(-8, 8);
    }

    BuffEffect& Define(const std::string& name, BuffActionType action, BuffComputeType compute, float value) {
        // Tests define one name repeatedly, so the old entry goes first and a lookup finds just
        // the newest. The returned reference points into the table; finish with it before the next
        // Define, which erases and appends there.
        std::erase_if(table->BuffDatas, [&](const BuffData& data) { return data.m_BuffEffect.m_BuffName == name; });
        BuffEffect& effect = table->BuffDatas.emplace_back().m_BuffEffect;
        effect.m_BuffName = name;
        effect.m_BuffActionType = action;
        effect.m_VariableData.computeType = compute;
        effect.m_VariableData._value = value;
        return effect;
    }

    /// A projectile that stands still before player 1, and has had time to act.
    Handle<ProjectileMoveScript> Cast(const std::string& name, EffectTarget target = EffectTarget::Self) {
        const auto carrier = Shoot(1, [&](Projectile& p) {
            p.Enable_BuffEffect = p.DoNotHit = true;
            p.EffectName = {name};
            p.m_EffectTarget = target;
            p.speed = 0;
            // Sixty seconds is far longer than the tests here step, so a carrier does not expire
            // midway.
            p.duration = 60;
            p.MoveOffSet.x = -5;
        });
        Step(3);
        return carrier;
    }

    void End(const Handle<ProjectileMoveScript>& carrier) {
        SpawnedObjects::DestroyObject(&carrier->Object());
        Step(3);
    }

    static BuffEffectController::State& Of(int player) {
        return Kordo::GetBuffManager()->GetBuffEffectControllerByNum(player)->state;
    }
    static float DamageOf100() { return Of(1).SelfDamageBuffCompute.DoCompute(100); }

    Ref<BuffInfo> table = std::make_shared<BuffInfo>();
};

TEST_F(Buffs, EachKindAppliesAndIsUndone) {
    const PhysicsData& physics = P1().myInfo->physics;
    // Frame time runs inversely to attack speed: a buff of times 2 turns 1 into 0.5.
    const auto frameScale = [] { return Of(1).SelfAttackSpeedCompute.DoCompute(1); };
    // Expected values that use physics are worked out as the table is built, before a buff exists,
    // while the read functions look at the live fields. A factor of zero empties damage and speed,
    // but dividing by zero leaves the value alone, and an attack speed of zero leaves the frame
    // scale at 1.
    const struct {
        BuffActionType action;
        BuffComputeType compute;
        float value;
        std::function<float()> read;
        float expected;
    } cases[] = {
        {EffectDamage, Minus, 20, DamageOf100, 80},
        {EffectDamage, Divide, 2, DamageOf100, 50},
        {EffectAttackSpeed, Times, 2, frameScale, 0.5f},
        {EffectMoveForwardSpeed, Plus, 2, [&] { return physics.moveForwardSpeed; }, physics.moveForwardSpeed + 2},
        {EffectMoveBackSpeed, Times, 2, [&] { return physics.moveBackSpeed; }, physics.moveBackSpeed * 2},
        {EffectJumpForceSpeed, SetValue, 5, [&] { return physics.jumpForce; }, 5},
        {EffectJumpDistanceSpeed, Minus, 1, [&] { return physics.jumpDistance; }, physics.jumpDistance - 1},
        {EffectContinueHits, SetValue, 3,
         [] { return P1().myInfo->UseContinueHit ? P1().myInfo->ContinueHitSpeed : 0; }, 3},
        // Zeros
        {EffectDamage, Times, 0, DamageOf100, 0},
        {EffectDamage, Divide, 0, DamageOf100, 100},
        {EffectAttackSpeed, Times, 0, frameScale, 1},
        {EffectMoveBackSpeed, Times, 0, [&] { return physics.moveBackSpeed; }, 0},
        {EffectMoveBackSpeed, Divide, 0, [&] { return physics.moveBackSpeed; }, physics.moveBackSpeed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", Name(c.action), Name(c.compute), c.value));
        const float before = c.read();
        Define("Buff", c.action, c.compute, c.value);
        const auto carrier = Cast("Buff");
        EXPECT_NEAR(c.read(), c.expected, 0.001f);
        End(carrier);
        // Exact equality, because the old value has to come back as it was: after times 0 it
        // cannot be worked out from the result.
        EXPECT_EQ(c.read(), before);
        EXPECT_TRUE(Of(1).AllBuffEffect.empty());
    }
}

TEST_F(Buffs, LifeChangesAtIntervalsWithinItsBoundsAndStaysChanged) {
    BuffEffect& poison = Define("Poison", EffectHP, Minus, 400);
    poison.m_BuffDelayTime = 0.5f;
    poison.m_VariableData._doesntKill = true;
    auto carrier = Cast("Poison", EffectTarget::Opponent);
    // With the three frames of Cast this makes 43, or about 0.72 s, so the half-second interval
    // has passed once and 400 is gone once.
    Step(40);
    EXPECT_EQ(DamageTaken(2), 400);
    Step(90);
    End(carrier);
    EXPECT_EQ(Life(2), 1);
    EXPECT_EQ(DamageTaken(1), 0);

    Define("Balm", EffectHP, Plus, 300);
    Cast("Balm", EffectTarget::Both);
    // Player 2 lacks at least 400 after the poison, so one dose of 300 would not fill the life; it
    // takes several within these few frames, while player 1, already full, gains nothing.
    Step(5);
    EXPECT_EQ(DamageTaken(1), 0);
    EXPECT_EQ(DamageTaken(2), 0);
}

TEST_F(Buffs, OfOneNameTheyTakeTurnsUnlessTheyStack) {
    for (const bool stacks : {false, true}) {
        Define("Frail", EffectDamage, Times, 2).m_VariableData._canStackBuff = stacks;
        const auto first = Cast("Frail");
        const auto second = Cast("Frail");
        // Stacked, 100 doubles twice to 400; otherwise one buff acts and the second takes over
        // when the first ends.
        EXPECT_EQ(DamageOf100(), stacks ? 400 : 200);
        End(first);
        EXPECT_EQ(DamageOf100(), 200);
        End(second);
        EXPECT_EQ(DamageOf100(), 100);
    }
}

TEST_F(Buffs, ARangeBuffActsAndShowsOnlyDuringContact) {
    BuffEffect& field = Define("Field", EffectDamage, Times, 2);
    field.m_BuffTriggerType = BuffTriggerType::Range;
    field.m_ParticleFromRangeEffect.emplace_back().prefab = Content::LoadTemplate("effects/rage_aura");
    const float centre = Cast("Field")->TPosition().x;
    for (const bool inside : {false, true, false, true}) {
        Place(inside ? centre : -8, 8);
        Step(4);
        EXPECT_EQ(DamageOf100(), inside ? 200 : 100);
        EXPECT_EQ(Of(1).BuffParticles.at(0).rageParticle->IsActive(), inside);
    }
}

TEST_F(Buffs, ARestoreGoesBackOverEnteringAndLeavingARange) {
    Define("Mire", EffectMoveForwardSpeed, Times, 0.5f).m_BuffTriggerType = BuffTriggerType::Range;
    const float& speed = P1().myInfo->physics.moveForwardSpeed;
    const float full = speed;
    const float centre = Cast("Mire")->TPosition().x;
    const auto goTo = [&](bool inside) {
        Place(inside ? centre : -8, 8);
        Step(4);
    };
    for (const bool inside : {false, true}) {
        goTo(inside);
        RRollbackData before;
        before.Save();
        goTo(!inside);
        before.Restore();
        Step(4);
        EXPECT_EQ(speed, inside ? full / 2 : full);
        // Crossing the edge once more shows that the restored buff still knows which side it was
        // on, not just that the speed came back.
        goTo(!inside);
        EXPECT_EQ(speed, inside ? full : full / 2);
    }
}

TEST_F(Buffs, ABlockadeBarsItsMovesWhileItLasts) {
    Define("Seal", BlockadeMove, Plus, 0).m_VariableData.m_BlockadeMove = {"StandLight"};
    const auto carrier = Cast("Seal", EffectTarget::Opponent);
    Play({}, "L 5*3");
    EXPECT_EQ(MoveName(2), "");
    End(carrier);
    Play({}, "L 5*3");
    EXPECT_EQ(MoveName(2), "StandLight");
}

TEST_F(Buffs, UndoingOneForceBuffLeavesTheOthers) {
    const auto cast = [&](const std::string& name, Vector2 force) {
        BuffEffectVariableData& data = Define(name, EffectMoveForce, Plus, 0).m_VariableData;
        data.m_BlockadeMove = {"DashForward"};
        data.m_MoveForce = {force};
        return Cast(name);
    };
    const auto leap = cast("Leap", {0, 30});
    // This buff names the same move as the first, so ending it must not clear the force that is
    // still in use.
    End(cast("Crawl", {1, 0}));
    Play("6 5 6 5*10");
    EXPECT_GT(P1().TPosition().y, 2);
    End(leap);
    EXPECT_FALSE(P1().state.DoEffectForce);
}

}  // namespace
