/// The names under which content refers to what drives the game, and to the configuration that gathers every folder's
/// options. Registering them also installs the game's side of the seams below it.
#pragma once

class TypeTable;

void RegisterGameTypes(TypeTable& types);
