#include "sim/tour/legs.h"

void AddOnlineLegs([[maybe_unused]] TourLegList& legs) {}
