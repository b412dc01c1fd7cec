#include "sim/tour/legs.h"

void AddMenuLegs([[maybe_unused]] TourLegList& legs) {}
