#include "sim/tour/legs.h"

void AddModeLegs([[maybe_unused]] TourLegList& legs) {}
