/// The names under which content refers to stage scripts.
#pragma once

class TypeTable;

void RegisterStageScriptTypes(TypeTable& types);
