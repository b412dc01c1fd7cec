/// The names under which content refers to a stage's environment.
#pragma once

class TypeTable;

void RegisterEnvironmentTypes(TypeTable& types);
