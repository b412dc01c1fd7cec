/// The names under which content refers to the named state machines.
#pragma once

class TypeTable;

void RegisterGraphTypes(TypeTable& types);
