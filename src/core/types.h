/// The names under which content refers to the match core.
#pragma once

class TypeTable;

void RegisterCoreTypes(TypeTable& types);
