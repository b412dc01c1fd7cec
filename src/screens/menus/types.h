/// The names under which content refers to the menu flow and to the screens from launch to the main menu.
#pragma once

class TypeTable;

void RegisterMenuTypes(TypeTable& types);
