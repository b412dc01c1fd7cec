/// The names under which content refers to the screens between the main menu and a battle.
#pragma once

class TypeTable;

void RegisterSelectionTypes(TypeTable& types);
