/*
 * Fires altered projectiles from either fighter, steps the fight and checks when they hit, when
 * they go and what they give back. Shoot takes a function that changes the projectile, Uses reads
 * how many shots the fighter has left, and handles turn empty once their object is gone. The last
 * two tests switch rollback on, where spawned objects are kept in a registry and matched by frame
 * and spawn number.
 */
#include "fighters/projectiles/obj_stack_data.h"
#include "game/battle/battle.h"
#include "netcode/flux_capacitor.h"
#include "platform/base/lists.h"
#include "sim/loop_access.h"
#include "support/move_fixture.h"

namespace {

using Projectiles = MoveTest;

TEST_F(Projectiles, EachKindOfFlightHitsFromEitherSideAndRetires) {
    const struct {
        const char* kind;
        std::function<void(Projectile&)> alter;
        int framesToHit;
        bool rises;
    } cases[] = {
        {"line", [](Projectile&) {}, 35, false},
        {"curve",
         [](Projectile& p) {
             p.MovementType = ProjectileMovement::Curve;
             p.SpeedCurve.keys = {{0, 0}, {1, 24}};
         },
         59, false},
        {"Bezier",
         [](Projectile& p) {
             p.MovementType = ProjectileMovement::Bezier;
             p.BezierOffset = {-9, 10};
             p.duration = 2;
         },
         64, true},
    };
    for (const auto& c : cases) {
        for (const int player : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} of player {}", c.kind, player));
            Reset(-8, 8);
            const auto projectile = Shoot(player, c.alter);
            EXPECT_EQ(Uses(player), 0);
            int frames = 0;
            float top = 0;
            // IsGone is asked before the position is read, since a retired projectile must not be
            // followed through its handle.
            for (; frames < 200 && !IsGone(projectile) && DamageTaken(3 - player) == 0; ++frames) {
                top = std::max(top, projectile->TPosition().y);
                Step();
            }
            EXPECT_NEAR(frames, c.framesToHit, 5);
            EXPECT_EQ(top > 6, c.rises);
            Step(3);
            EXPECT_EQ(DamageTaken(3 - player), 70);
            EXPECT_TRUE(IsGone(projectile));
            EXPECT_EQ(Uses(player), 1);
        }
    }
}

TEST_F(Projectiles, AClashCostsEachOneHit) {
    for (const int stronger : {0, 1, 2}) {
        Reset(-9, 9);
        // The clash takes one hit from both, so a projectile with 2 goes on with 1 and reaches the
        // opponent; with 1 each, neither does.
        for (const int player : {1, 2}) Shoot(player, [&](Projectile& p) { p.totalHits = player == stronger ? 2 : 1; });
        EXPECT_TRUE(StepUntil([] { return P1().projectiles.empty() && P2().projectiles.empty(); }, 120));
        EXPECT_EQ(DamageTaken(1) > 0, stronger == 2);
        EXPECT_EQ(DamageTaken(2) > 0, stronger == 1);
    }
}

TEST_F(Projectiles, AreBlockedForChipDamageAndParriedForNone) {
    Reset(-8, 8);
    Hold(2, "1");
    auto projectile = Shoot(1);
    StepUntil([&] { return IsGone(projectile); });
    // One eighth of the 70 that an unblocked hit deals; 8.75 is exact in binary, so plain equality
    // works.
    EXPECT_EQ(DamageTaken(2), 8.75f);

    Reset(-8, 8);
    projectile = Shoot(1);
    // The parry is a tap forward timed to the shot, made once it has passed 4.5 on its way to
    // player 2 at 8.
    StepUntil([&] { return projectile->TPosition().x > 4.5f; });
    Play({}, "6 5*10");
    EXPECT_TRUE(IsGone(projectile));
    EXPECT_EQ(DamageTaken(2), 0);
}

TEST_F(Projectiles, AMissEndsAtItsTimeTheCamerasReachOrTheGround) {
    // A quarter second is 15 frames. A shot raised by 12 passes overhead and ends out of the
    // camera's reach, one aimed straight down ends on the ground, and a Bezier flight of no
    // duration ends at once instead of lasting until the 200-frame limit.
    const struct {
        std::function<void(Projectile&)> alter;
        int frames;
    } cases[] = {
        {[](Projectile& p) { p.duration = 0.25f; }, 15},
        {[](Projectile& p) { p.MoveOffSet.y = 12; }, 66},
        {[](Projectile& p) {
             p.directionAngle = -90;
             p.DestroyByHitGround = true;
         },
         10},
        {[](Projectile& p) {
             p.MovementType = ProjectileMovement::Bezier;
             p.duration = 0;
         },
         1},
    };
    for (const auto& c : cases) {
        Reset(-8, 8);
        const auto projectile = Shoot(1, c.alter);
        int frames = 0;
        for (; frames < 200 && !IsGone(projectile); ++frames) Step();
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_EQ(DamageTaken(2), 0);
    }
}

TEST_F(Projectiles, RetiringTwiceGivesOneUseBack) {
    Reset(-8, 8);
    P1().state.DynamicCountSet["Projectile"] = DynamicCount(3);
    const auto first = Shoot(1);
    Shoot(1);
    SpawnedObjects::DestroyObject(&first->Object());
    SpawnedObjects::DestroyObject(&first->Object());
    // Three uses less two shots leave 1; the first retirement makes it 2 and the second must not
    // make it 3.
    EXPECT_EQ(Uses(1), 2);
}

TEST_F(Projectiles, NothingSpawnedOutlivesTheStartOfARoundButTheRageEffects) {
    Reset(-8, 8);
    const auto projectile = Shoot(1);
    const Handle<SceneObject> spark = SpawnedObjects::Spawn(Content::LoadTemplate("effects/dust"), 2);
    Kordo::Driver::NewRoundClear();
    Step();
    EXPECT_FALSE(projectile);
    EXPECT_FALSE(spark);
    EXPECT_TRUE(P1().rageSystemParticle.at(0).rageParticle);
}

TEST_F(Projectiles, UnderRollbackASpawnThatRecursInItsFrameTakesItsObjectBack) {
    const Template<> dust = Content::LoadTemplate("effects/dust");
    FluxCapacitorTestAccess::IsUseRollback() = true;
    const auto spawnAgain = [&](float x) {
        // Putting the counter back makes the call the same spawn of the same frame, as when a
        // rollback plays the frame again.
        SpawnedObjects::NowStackNo = 0;
        return SpawnedObjects::Spawn(dust, 1, {x, 0, 0}, {1, 0, 0, 0});
    };

    SceneObject* first = spawnAgain(1);
    SpawnedObjects::DestroyObject(first);
    // Under rollback the object is only switched off and kept, since the same spawn may ask for it
    // again.
    EXPECT_FALSE(first->IsActive() || first->IsBeingDestroyed() || first->Get<RObjStackData>()->IsLive());

    EXPECT_EQ(spawnAgain(2), first);
    EXPECT_TRUE(first->IsActive() && first->Get<RObjStackData>()->IsLive());
    EXPECT_EQ(first->Position().x, 2);

    // In a later frame the same spawn number no longer matches, so a new object is made and the
    // old one is really destroyed.
    ++FluxCapacitorTestAccess::NowApplyFrame();
    EXPECT_NE(spawnAgain(2), first);
    EXPECT_TRUE(first->IsBeingDestroyed());
}

TEST_F(Projectiles, ABlockImpactIsRegisteredForRollback) {
    Reset(-3, 3);
    Hold(2, "1");
    Step(2);
    const auto projectile =
        Shoot(1, [](Projectile& p) { p.ImpactPrefabOnBlock = Content::LoadTemplate("effects/bounce"); });
    // Set after the shot, so that the projectile itself is spawned without rollback and the impact
    // with it; the projectile is then stepped alone and not through the whole fight.
    FluxCapacitorTestAccess::IsUseRollback() = true;
    for (int frame = 0; frame < 20 && !P2().state.blockStunned; ++frame) projectile->DoFixedUpdate();
    const auto& live = SpawnedObjects::AllObjStack;
    EXPECT_EQ(std::count_if(live.begin(), live.end(), [](SceneObject* object) { return object->name == "bounce"; }), 1);
}

}  // namespace
