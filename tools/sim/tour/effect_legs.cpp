// Fighters' effects in real fights: on a fighter who has turned, through a camera shot that freezes the fight, and at
// a super's finish.
#include "core/battle_flow.h"
#include "core/config.h"
#include "core/match_state.h"
#include "fighters/controls_script.h"
#include "fighters/move_set_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "platform/scene/scene_object.h"
#include "sim/tour/legs.h"
#include "stage/effects/ko_effect_controller.h"

namespace {

/// Indices of the roster.
constexpr int Aldren = 0;
constexpr int Mirelle = 5;
constexpr int Pradan = 7;
constexpr float Spacing = 5.5f;

ControlsScript& Fighter(int player) { return *Kordo::GetControlsScript(player); }

Ref<MoveInfo> FindMove(const ControlsScript& fighter, std::string_view name) {
    for (const MoveSetData& stance : fighter.myInfo->moves) {
        for (const Ref<MoveInfo>& move : stance.attackMoves) {
            if (move->name == name) return move;
        }
    }
    return nullptr;
}

/// Runs until the fighter's move reaches that frame, or is over.
void RunToFrame(GameDriver& game, int player, int frame) {
    const ControlsScript& fighter = Fighter(player);
    const Ref<MoveInfo> running = fighter.state.currentMove;
    game.RunUntil([&] { return fighter.state.currentMove != running || running->state.currentFrame >= frame; });
}

/// Starts the move with the gauge that it needs, and runs until its frame `frame`.
void PlayMove(Tour& tour, GameDriver& game, int player, std::string_view name, int frame) {
    ControlsScript& fighter = Fighter(player);
    const Ref<MoveInfo> move = FindMove(fighter, name);
    if (!tour.Expect(move != nullptr, fmt::format("{} has the move {}", fighter.myInfo->characterName, name))) return;
    if (move->gaugeUsage > 0) fighter.AddGauge(move->gaugeUsage);
    fighter.CastMove(move, true);
    RunToFrame(game, player, frame);
}

void ShowPradan(Tour& tour) {
    GameDriver* game = LaunchFight(tour, Pradan, Pradan);
    if (!game) return;
    SettleFighters(*game, Spacing);
    tour.Shoot("effects_turned_idle");

    // Player 2 faces the other way.
    struct Moment {
        int player;
        const char* move;
        int frame;
        const char* picture;
    };
    for (const Moment& moment :
         {Moment{2, "SabreDance", 14, "effects_turned_sabre"}, Moment{1, "RisingCrescent", 11, "effects_crescent"},
          Moment{2, "RisingCrescent", 11, "effects_turned_crescent"}, Moment{2, "MaceFall", 20, "effects_turned_mace"},
          Moment{1, "SuperMonsoon", 40, "effects_monsoon"}, Moment{2, "DashBack", 14, "effects_turned_swing"}}) {
        PlayMove(tour, *game, moment.player, moment.move, moment.frame);
        tour.Shoot(moment.picture);
        SettleFighters(*game, Spacing);
    }

    // The camera shot holds the fight still, and then it goes on where it stopped.
    PlayMove(tour, *game, 2, "SuperMonsoon", 12);
    tour.Expect(Kordo::freezePhysics, "the super's camera shot freezes the fight");
    tour.Shoot("effects_freeze_1");
    game->RunFrames(6);
    tour.Shoot("effects_freeze_2");
    RunToFrame(*game, 2, 40);
    tour.Shoot("effects_turned_monsoon");
    RunToFrame(*game, 2, 64);
    tour.Shoot("effects_turned_monsoon_end");
    RunToFrame(*game, 2, 97);
    game->RunFrames(8);
    tour.Shoot("effects_turned_monsoon_fading");

    // A super that finishes the round gets the KO presentation.
    SettleFighters(*game, 2);
    Fighter(1).myInfo->state.currentLifePoints = 40;
    PlayMove(tour, *game, 2, "SuperMonsoon", 0);
    const SceneObject* koCamera = SceneObject::Find("KoCamera");
    const KoEffectController* ko = koCamera ? koCamera->Get<KoEffectController>() : nullptr;
    const auto isShown = [&] { return ko && ko->m_KoCanvas && ko->m_KoCanvas->IsActiveSelf(); };
    if (tour.Expect(game->RunUntil(isShown), "a super's finish shows the KO presentation")) {
        game->RunSeconds(0.3);
        tour.Shoot("effects_turned_ko");
    }
}

void ShowFireball(Tour& tour) {
    GameDriver* game = LaunchFight(tour, Aldren, Mirelle);
    if (!game) return;
    SettleFighters(*game, 9);
    PlayMove(tour, *game, 2, "Wisp", 30);
    game->RunFrames(8);
    tour.Shoot("effects_shadow");
    const auto& shots = Fighter(2).projectiles;
    const auto isNear = [&] { return !shots.empty() && shots.front() && shots.front()->Object().Position().x < -4; };
    tour.Expect(game->RunUntil(isNear, 3), "the ball of light comes near");
    // The ball of light holds still through the other fighter's camera shot.
    PlayMove(tour, *game, 1, "SuperPalm", 10);
    tour.Expect(Kordo::freezePhysics, "the super's camera shot freezes the fight");
    tour.Shoot("effects_freeze_shot_1");
    game->RunFrames(8);
    tour.Shoot("effects_freeze_shot_2");
    game->RunUntil([] { return !Kordo::freezePhysics; });
    game->RunFrames(4);
    tour.Shoot("effects_freeze_shot_after");
}

}  // namespace

void AddEffectLegs(TourLegList& legs) {
    legs.push_back({"effects_pradan", ShowPradan});
    legs.push_back({"effects_shadow", ShowFireball});
}
