/// The names under which content refers to the input components.
#pragma once

class TypeTable;

void RegisterInputTypes(TypeTable& types);
