/*
 * Takes pictures of the stages and of the combat effects. Most walks begin with StartRound, which
 * launches a battle, waits until the fighters can move and raises the quality. They then place the
 * fighters, feed in keys or write the fight's state directly, and shoot after a fixed number of
 * frames or once a condition holds. The stage index ties the stage walks together: it picks the
 * name in the pictures, the battle's stage and the pair of fighters.
 */
#include <fmt/format.h>

#include "core/battle_flow.h"
#include "core/match_state.h"
#include "fighters/controls_script.h"
#include "platform/base/strings.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "sim/fight/stepped_fight.h"
#include "sim/tour/legs.h"
#include "stage/environment/begin_into_camera_controller.h"

namespace {

constexpr const char* StageNames[] = {"temple", "dojo", "citadel", "harbor", "grove"};
constexpr int Temple = 0;
constexpr int Citadel = 2;
constexpr int Harbor = 3;
constexpr int Grove = 4;
constexpr int Kaxos = 2;
constexpr int Boss = 10;
constexpr int HighestQuality = 2;
constexpr float Corner = 33;

/// Runs until the fighters are free to move.
GameDriver& StartRound(Tour& tour, const BattleOptions& battle) {
    GameDriver& game = tour.Launch(battle.Launch());
    tour.Expect(RunToFirstRound(game), "the round starts");
    game.RunSeconds(4);
    // Tour::Launch stores a quality only for drawn runs; this call sets the level in headless runs
    // as well.
    Quality::SetLevel(HighestQuality);
    return game;
}

// Writes both positions directly, at height 0, then lets a second pass before the caller goes on.
// Both fighters must already exist, so this comes after StartRound.
void StandAt(GameDriver& game, float p1X, float p2X) {
    Kordo::GetControlsScript(1)->SetTPosition({p1X, 0, 0});
    Kordo::GetControlsScript(2)->SetTPosition({p2X, 0, 0});
    game.RunSeconds(1);
}

/// Player 1's down, down-forward, forward and a button.
void QuarterCircle(GameDriver& game, KeyCode forward, KeyCode button) {
    // The holds overlap: S alone for 2 frames, S with forward for 2, then forward alone for 2, and
    // the button is pressed while forward is still held. Releasing S before holding forward would
    // lose the diagonal.
    constexpr int FramesEach = 2;
    GameDriver::Hold(KeyCode::S);
    game.RunFrames(FramesEach);
    GameDriver::Hold(forward);
    game.RunFrames(FramesEach);
    GameDriver::Release(KeyCode::S);
    game.RunFrames(FramesEach);
    game.Press(button);
    GameDriver::Release(forward);
}

void WalkStage(Tour& tour, int stage) {
    // Each stage brings its own pair: stage 3 gets fighters 6 and 7, stage 4 gets 8 and 9. The
    // five stage legs together thus show fighters 0 to 9.
    GameDriver& game = StartRound(tour, {.p1 = stage * 2, .p2 = stage * 2 + 1, .stage = stage});
    tour.Shoot(fmt::format("stage_{}", StageNames[stage]));
    // With Corner at 33 this asks for -36 and -28, and the later call for 28 and 36. The fighters
    // stay 8 apart, and the outer one is sent 3 beyond the corner value.
    StandAt(game, -Corner - 3, -Corner + 5);
    tour.Shoot(fmt::format("stage_{}_left", StageNames[stage]));
    StandAt(game, Corner - 5, Corner + 3);
    tour.Shoot(fmt::format("stage_{}_right", StageNames[stage]));
}

/// What the lower quality levels leave out must not leave a stage bare: the temple's sky, the citadel's mirror.
void WalkQualities(Tour& tour, int stage) {
    GameDriver& game = StartRound(tour, {.p1 = stage * 2, .p2 = stage * 2 + 1, .stage = stage});
    // Covers levels 0 and 1 only; the highest, 2, is set again after the loop for the later
    // picture.
    for (int level = 0; level < HighestQuality; ++level) {
        Quality::SetLevel(level);
        game.RunFrames(2);
        tour.Shoot(fmt::format("stage_{}_{}", StageNames[stage], ToLower(Quality::Names()[level])));
    }
    Quality::SetLevel(HighestQuality);
    // Long enough for what turns slowly, such as the temple's night sky, to be seen to move.
    game.RunSeconds(3);
    tour.Shoot(fmt::format("stage_{}_later", StageNames[stage]));
    if (stage != Temple) return;
    const auto isCrossing = [] {
        const SceneObject* meteor = SceneObject::Find("PortalMeteor");
        // A meteor that does not exist yet counts as not crossing, so the run goes on until it is
        // there and its local x has passed -2.
        return meteor && meteor->LocalPosition().x > -2;
    };
    tour.Expect(game.RunUntil(isCrossing, 10), "a star shoots across the night beyond the gate");
    tour.Shoot("stage_temple_meteor");
}

/// The first moments of a battle: the camera stays blank until the entry delay has passed.
void WalkEntry(Tour& tour) {
    GameDriver& game = tour.Launch(BattleOptions{.stage = 0}.Launch());
    // StartRound would run past the entry before returning, so this walk launches by itself. The
    // controller's instance marks both moments: the entry has begun once it is set and is over
    // once it is null again.
    tour.Expect(game.RunUntil([] { return BeginIntoCameraController::Ins.Get() != nullptr; }), "the entry begins");
    Quality::SetLevel(HighestQuality);
    tour.Shoot("stage_entry_blank");
    tour.Expect(game.RunUntil([] { return BeginIntoCameraController::Ins.Get() == nullptr; }, 2), "the stage appears");
    tour.Shoot("stage_entry_shown");
}

void WalkStorm(Tour& tour) {
    StartRound(tour, {.p2 = Boss, .stage = Harbor});
    // The storm is recognised by the scene's objects: the rain must be there and the ship must be
    // gone.
    tour.Expect(SceneObject::Find("Rain") && !SceneObject::Find("Ship"), "the boss brings a storm");
    tour.Shoot("stage_harbor_storm");
}

/// From the right side, so that the effects are mirrored.
void WalkSuperFinish(Tour& tour) {
    GameDriver& game = StartRound(tour, {.stage = 0});
    StandAt(game, 6, -6);
    // Player 1 stands at 6 and the opponent at -6, so forward is to the left, on A.
    QuarterCircle(game, KeyCode::A, KeyCode::T);
    game.RunFrames(18);
    tour.Shoot("effects_projectile");
    game.RunSeconds(2);

    // Filled directly, so that the rage picture does not depend on how much the fight has earned
    // so far.
    Kordo::GetControlsScript(1)->myInfo->state.currentRagePower = Kordo::GetControlsScript(1)->myInfo->MaxRagePower;
    game.Press(KeyCode::S, 2);
    game.Press(KeyCode::G);
    game.RunSeconds(1);
    tour.Shoot("effects_rage");

    StandAt(game, 3, -3);
    SteppedFight::FillGauges();
    // With one life point left, the super's hit ends the fight, which the KO camera check below
    // relies on.
    Kordo::GetControlsScript(2)->myInfo->state.currentLifePoints = 1;
    QuarterCircle(game, KeyCode::A, KeyCode::G);
    tour.Expect(game.RunUntil([] { return Kordo::freezePhysics; }, 1), "a super freezes the fight");
    game.RunFrames(12);
    tour.Shoot("effects_super");

    // Looked up once and used by both waits: the camera being enabled marks the start of the
    // presentation, and its being disabled marks the end.
    const Camera* koCamera = SceneObject::Find("KoCamera")->Get<Camera>();
    tour.Expect(game.RunUntil([&] { return koCamera->IsEnabled(); }, 3), "a super finish gets the KO presentation");
    game.RunFrames(20);
    tour.Shoot("effects_ko");
    tour.Expect(game.RunUntil([&] { return !koCamera->IsEnabled(); }), "the KO presentation ends");
    game.RunSeconds(3);
    tour.Shoot("effects_after_ko");
}

void WalkAfterimages(Tour& tour) {
    GameDriver& game = StartRound(tour, {.p1 = Kaxos, .stage = Grove});
    // Neither key is released: the leg ends with this picture, and its process with it.
    GameDriver::Hold(KeyCode::D);
    GameDriver::Hold(KeyCode::W);
    game.RunFrames(20);
    tour.Shoot("effects_afterimages");
}

}  // namespace

void AddStageLegs(TourLegList& legs) {
    for (int stage = 0; stage < std::ssize(StageNames); ++stage) {
        // The walk runs long after this loop has ended, so the stage is captured by value; a
        // reference would dangle.
        legs.push_back({fmt::format("stage_{}", StageNames[stage]), [stage](Tour& tour) { WalkStage(tour, stage); }});
    }
    for (const int stage : {Temple, Citadel}) {
        legs.push_back(
            {fmt::format("stage_{}_quality", StageNames[stage]), [stage](Tour& tour) { WalkQualities(tour, stage); }});
    }
    legs.push_back({"stage_entry", WalkEntry});
    legs.push_back({"stage_storm", WalkStorm});
    legs.push_back({"effects_super", WalkSuperFinish});
    legs.push_back({"effects_afterimages", WalkAfterimages});
}
