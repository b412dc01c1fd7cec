/*
 * Gathers the whole tour by letting each area append its legs to one list, in fixed order.
 */
#include "sim/tour/legs.h"

std::vector<TourLeg> TourLegs() {
    TourLegList legs;
    for (const auto add : {AddThemeLegs, AddMenuLegs, AddVersusLegs, AddStoryLegs, AddModeLegs, AddOnlineLegs,
                           AddServiceLegs, AddFighterLegs, AddStageLegs, AddEffectLegs}) {
        add(legs);
    }
    return legs;
}
