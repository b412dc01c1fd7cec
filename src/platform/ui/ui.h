/// Starting the interface toolkit.
#pragma once

/// Hooks pointer events, layout and drawing into the main loop. The first canvas or GUI component calls it; further
/// calls do nothing.
void StartUi();
