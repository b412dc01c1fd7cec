/// The names under which content refers to fighters and their records.
#pragma once

class TypeTable;

void RegisterFighterTypes(TypeTable& types);
