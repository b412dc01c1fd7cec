/// The names under which content refers to moves, projectiles and buffs.
#pragma once

class TypeTable;

void RegisterMoveTypes(TypeTable& types);
