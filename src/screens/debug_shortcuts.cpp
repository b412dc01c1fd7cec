/*
 * Each method passes straight on to the function that starts its screen.
 */
#include "screens/debug_shortcuts.h"

#include "screens/starters.h"

void TEST::BackSelect() { Kordo::StartCharacterSelectionScreen(); }
void TEST::REPLAY() { Kordo::StartLoadingBattleScreen(); }
