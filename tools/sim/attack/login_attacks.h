/// Attacks on the login service from crowds of addresses in a few networks, while an honest player logs in with a
/// password now and then: `passwordLogins` tells how many of those logins were answered, of how many asked.
#pragma once

#include "sim/attack/attacks.h"

std::vector<Attack> LoginAttacks();
