#include "sim/tour/legs.h"

void AddServiceLegs([[maybe_unused]] TourLegList& legs) {}
