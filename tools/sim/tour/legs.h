/// The tour's legs, by area.
#pragma once

#include "sim/tour/tour.h"

using TourLegList = std::vector<TourLeg>;

/// Starts a versus fight on the dojo, player 2 in the second skin; none when the round does not start.
GameDriver* LaunchFight(Tour& tour, int p1, int p2);
/// Lets both fighters finish what they do, then stands them `spacing` from the middle at full life and without rage.
void SettleFighters(GameDriver& game, float spacing);

void AddThemeLegs(TourLegList& legs);
void AddMenuLegs(TourLegList& legs);
void AddVersusLegs(TourLegList& legs);
void AddStoryLegs(TourLegList& legs);
void AddModeLegs(TourLegList& legs);
void AddOnlineLegs(TourLegList& legs);
void AddServiceLegs(TourLegList& legs);
void AddFighterLegs(TourLegList& legs);
void AddStageLegs(TourLegList& legs);
void AddEffectLegs(TourLegList& legs);
