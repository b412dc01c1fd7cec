#include "sim/tour/legs.h"

void AddVersusLegs([[maybe_unused]] TourLegList& legs) {}
