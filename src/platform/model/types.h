/// The names under which content refers to models.
#pragma once

class TypeTable;

void RegisterModelTypes(TypeTable& types);
