/// The names under which content refers to the netcode's components.
#pragma once

class TypeTable;

void RegisterNetcodeTypes(TypeTable& types);
