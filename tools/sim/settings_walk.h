/// The way to the settings pages with player 1's default keys, for the tour and the scenarios.
#pragma once

#include <string>

#include "sim/game_driver.h"

/// From a launch with "debug.start=menu" to the main page of the options. False when it does not get there.
bool OpenOptions(GameDriver& game);
/// From a running battle to a page of the pause screen, by the name of its entry.
bool OpenPausePage(GameDriver& game, const std::string& entry);
