/// The tour's legs, by area.
#pragma once

#include "sim/tour/tour.h"

using TourLegList = std::vector<TourLeg>;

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
