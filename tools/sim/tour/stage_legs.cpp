#include "sim/tour/legs.h"

void AddStageLegs([[maybe_unused]] TourLegList& legs) {}
