/// The names under which content refers to the HUD, the pause screen and the choice after a battle.
#pragma once

class TypeTable;

void RegisterBattleScreenTypes(TypeTable& types);
