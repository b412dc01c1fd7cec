/// The names under which content refers to the online components.
#pragma once

class TypeTable;

void RegisterOnlineTypes(TypeTable& types);
