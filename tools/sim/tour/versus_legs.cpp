#include "sim/tour/legs.h"

namespace {

void WalkBattleLoading(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=versus", "debug.p2=1", "debug.loadingScreen=true"}});
    if (!tour.Expect(game.WaitFor("LoadingBattleScreen"), "the battle loading screen opens")) return;
    game.RunSeconds(4);
    tour.Shoot("battle_loading");
}

}  // namespace

void AddVersusLegs(TourLegList& legs) { legs.push_back({"battle_loading", WalkBattleLoading}); }
