/// The names under which content refers to the screen framework and the menus.
#pragma once

class TypeTable;

void RegisterScreenTypes(TypeTable& types);
