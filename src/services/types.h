/// The names under which content refers to player data and outside services.
#pragma once

class TypeTable;

void RegisterServiceTypes(TypeTable& types);
