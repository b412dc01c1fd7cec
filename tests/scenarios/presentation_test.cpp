#include "core/match_state.h"
#include "platform/render/display.h"
#include "platform/render/particle_system.h"
#include "platform/render/window.h"
#include "platform/scene/scenes.h"
#include "support/fight_fixture.h"

namespace {

class Presentation : public FightTest {};

TEST_F(Presentation, AProjectilesParticlesHoldStillDuringTheOtherFightersSuper) {
    Start();
    Reset(-9, 9);
    Gauge(2) = P2().myInfo->maxGaugePoints;
    Play("2 3 6L 5*18", "5*18 2 3 6T");
    ASSERT_TRUE(StepUntil([] { return Kordo::freezePhysics; }, 10));
    Step(2);

    std::vector<Handle<ParticleSystem>> held;
    for (ParticleSystem* system : Scenes::FindAll<ParticleSystem>()) {
        if (system->loop && system->ParticleCount() > 0 && system->Object().layer == Layer::Effect)
            held.emplace_back(system);
    }
    ASSERT_FALSE(held.empty());
    const Bounds before = held.front()->WorldBounds();
    Step(5);
    EXPECT_EQ(held.front()->WorldBounds().min, before.min);

    ASSERT_TRUE(StepUntil([] { return !Kordo::freezePhysics; }));
    Step(2);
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
    const Bitmap plain = Window::Capture();
    Quality::SetLevel(2);
    const Bitmap lit = Window::Capture();
    int changed = 0;
    int darkened = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
        changed += lit.pixels[i] != plain.pixels[i] ? 1 : 0;
        darkened += lit.pixels[i].r < plain.pixels[i].r / 2 ? 1 : 0;
    }
    EXPECT_GT(changed, std::ssize(plain.pixels) / 10);
    EXPECT_EQ(darkened, 0);
}

}  // namespace
