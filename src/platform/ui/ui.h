/// Starting the interface toolkit.
#pragma once

class TypeTable;

/// Hooks pointer events, layout and drawing into the main loop. The first canvas or GUI component calls it; further
/// calls do nothing.
void StartUi();

void RegisterUiTypes(TypeTable& types);
