/// The names under which content refers to the interface toolkit.
#pragma once

class TypeTable;

void RegisterUiTypes(TypeTable& types);
