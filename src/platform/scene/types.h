/// The names under which content refers to the runtime's own components and assets.
#pragma once

class TypeTable;

void RegisterSceneTypes(TypeTable& types);
