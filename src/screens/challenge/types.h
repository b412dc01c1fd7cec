/// The names under which content refers to the challenge's screens.
#pragma once

class TypeTable;

void RegisterChallengeTypes(TypeTable& types);
