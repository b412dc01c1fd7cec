/// The names under which content refers to the story's screens.
#pragma once

class TypeTable;

void RegisterStoryTypes(TypeTable& types);
