/// The names under which content refers to secondary bones.
#pragma once

class TypeTable;

void RegisterStageTypes(TypeTable& types);
