/// The names under which content refers to the computer opponent.
#pragma once

class TypeTable;

void RegisterAiTypes(TypeTable& types);
