#include "sim/attack/attack_tools.h"

std::vector<Attack> TransportAttacks() { return {}; }
