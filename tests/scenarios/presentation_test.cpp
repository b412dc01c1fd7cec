/*
 * Checks what a fight shows rather than how it plays: particles, layers, light, reflection and
 * shadows. The tests set up a fight, place the fighters, feed in moves as text and step frame by
 * frame, then read the scene objects directly; one compares captured pictures instead. Effects can
 * vanish while a test steps, so they are held through a Handle, which turns false once its object
 * is gone.
 */
#include "core/match_state.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "platform/animation/animator.h"
#include "platform/render/display.h"
#include "platform/render/particle_system.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"
#include "stage/effects/attachments.h"
#include "stage/environment/motion.h"
#include "support/fight_fixture.h"

namespace {

class Presentation : public FightTest {};

constexpr int Aldren = 0;
constexpr int Pradan = 7;

// A negative determinant means that an odd number of axes is flipped: a scale of (-1, 1, 1) gives
// -1, while a half turn gives 1.
bool IsReflected(const SceneObject& object) { return glm::determinant(glm::mat3(object.WorldMatrix())) < 0; }

TEST_F(Presentation, AProjectilesParticlesHoldStillDuringTheOtherFightersSuper) {
    Start();
    Reset(-9, 9);
    Gauge(2) = P2().myInfo->maxGaugePoints;
    // One string for each fighter. The first throws at once and then stands; the second waits
    // before its super, so the projectile is already in flight when everything freezes.
    Play("2 3 6L 5*18", "5*18 2 3 6T");
    ASSERT_TRUE(StepUntil([] { return Kordo::freezePhysics; }, 10));
    Step(2);

    std::vector<Handle<ParticleSystem>> held;
    for (ParticleSystem* system : Scenes::FindAll<ParticleSystem>()) {
        // Just looping systems that have particles now. A single burst could run out by itself and
        // would say nothing about the freeze.
        if (system->loop && system->ParticleCount() > 0 && system->Object().layer == Layer::Effect)
            held.emplace_back(system);
    }
    ASSERT_FALSE(held.empty());
    const Bounds before = held.front()->WorldBounds();
    Step(5);
    // Compared exactly, since a frozen system may not drift at all.
    EXPECT_EQ(held.front()->WorldBounds().min, before.min);

    ASSERT_TRUE(StepUntil([] { return !Kordo::freezePhysics; }));
    Step(2);
    // A projectile may have ended by now, so a dead handle passes.
    for (const auto& system : held) EXPECT_TRUE(!system || system->IsPlaying());
}

TEST_F(Presentation, TheFightersAreOnTheLayerThatTheFurtherCamerasDraw) {
    Start();
    for (const int player : {1, 2}) {
        EXPECT_EQ(Fighter(player).Object().GetInChildren<SkinnedMeshRenderer>()->Object().layer, Layer::Player);
    }
}

TEST_F(Presentation, LightShaftsAddToThePicture) {
    Start({.drawn = true});
    Quality::SetLevel(1);
    // No frame is stepped between the two captures, so the quality level accounts for the
    // difference.
    const Bitmap plain = Window::Capture();
    Quality::SetLevel(2);
    const Bitmap lit = Window::Capture();
    int changed = 0;
    int darkened = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
        changed += lit.pixels[i] != plain.pixels[i] ? 1 : 0;
        // Counts a pixel whose red falls below half: from 200, 99 counts and 100 does not.
        darkened += lit.pixels[i].r < plain.pixels[i].r / 2 ? 1 : 0;
    }
    EXPECT_GT(changed, std::ssize(plain.pixels) / 10);
    EXPECT_EQ(darkened, 0);
}

TEST_F(Presentation, AHeldWeaponIsReflectedWithAFighterWhoTurnsUnlessItHasAMarkedFace) {
    Start({.p1 = Pradan, .p2 = Pradan});
    const auto held = [](int player, const char* name) { return Fighter(player).character->FindDescendant(name); };
    for (const float side : {1.0f, -1.0f}) {
        Reset(-3 * side, 3 * side);
        Step(2);
        for (const int player : {1, 2}) {
            // With side at 1, player 1 stands on the left and is not turned, while player 2 is.
            // With side at -1 it is the other way round.
            const bool turned = (player == 1) == (side < 0);
            EXPECT_EQ(IsReflected(*Fighter(player).character), turned) << player;
            EXPECT_EQ(IsReflected(*held(player, "Mace")), turned) << player;
            // The sabre shows its other face instead, and keeps its place in the hand.
            EXPECT_FALSE(IsReflected(*held(player, "Sabre"))) << player;
            EXPECT_EQ(held(player, "Sabre")->Parent(), held(player, "Mace")->Parent()) << player;
        }
    }
}

TEST_F(Presentation, PradansStormWhirlsThenItsCrownSinksAndItIsGone) {
    Start({.p1 = Pradan, .p2 = Pradan});
    Reset(-12, 12);
    Gauge(1) = P1().myInfo->maxGaugePoints;
    Play("2 3 6T");
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindAll<FTME02_MeshRotate>().empty(); }, 60));
    const Handle<FTME02_MeshRotate> crown = Scenes::FindAll<FTME02_MeshRotate>().front();
    const Handle<FTME02_TrailRotation> whirl = Scenes::FindAll<FTME02_TrailRotation>().front();
    const Animator* sinking = crown->Object().GetInChildren<Animator>();
    const Quaternion turned = whirl->Object().Rotation();
    Step(10);
    EXPECT_NE(whirl->Object().Rotation(), turned);
    EXPECT_GT(crown->rot, 1) << "the crown spins faster every frame";

    // Ten frames have been stepped since the crown was found.
    int frames = 10;
    // The crown is tested first, because the animator is a plain pointer into it and must not be
    // used after it is gone.
    for (; crown && !sinking->IsInState("Sinking"); ++frames) Step();
    EXPECT_NEAR(frames, 60, 2) << "the crown sinks after a second";
    // The limit of 200 ends the loop if the storm never does, and the check below then fails.
    for (; crown && frames < 200; ++frames) Step();
    EXPECT_NEAR(frames, 120, 2) << "the storm is gone after two";
    EXPECT_FALSE(whirl);
}

TEST_F(Presentation, ABallOfLightShadesTheFloorBelowIt) {
    Start({.p1 = Aldren});
    Reset(-12, 12);
    Play("2 3 6L");
    ASSERT_TRUE(StepUntil([] { return !P1().projectiles.empty(); }, 30));
    Step(5);
    const SceneObject& ball = P1().projectiles.front()->Object();
    const FakeShadow* shadow = ball.GetInChildren<FakeShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->Object().Position().x, ball.Position().x, 0.01f);
    // A fixed height just above the floor, whatever the height of the ball.
    EXPECT_NEAR(shadow->Object().Position().y, 0.05f, 1e-4f);
    EXPECT_LT(shadow->ShadowScale, 1) << "it flies higher than a unit";
}

}  // namespace
