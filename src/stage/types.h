/// The names under which content refers to models.
#pragma once

class TypeTable;

void RegisterStageTypes(TypeTable& types);
