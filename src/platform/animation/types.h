/// The names under which content refers to clips and their players.
#pragma once

class TypeTable;

void RegisterAnimationTypes(TypeTable& types);
