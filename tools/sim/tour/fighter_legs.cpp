#include "sim/tour/legs.h"

void AddFighterLegs([[maybe_unused]] TourLegList& legs) {}
