/// The names under which content refers to presentation effects.
#pragma once

class TypeTable;

void RegisterEffectTypes(TypeTable& types);
