/// The names under which content refers to the mode, selection and settings screens.
#pragma once

class TypeTable;

void RegisterModeTypes(TypeTable& types);
