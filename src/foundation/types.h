/// The names under which content refers to the foundations.
#pragma once

class TypeTable;

void RegisterFoundationTypes(TypeTable& types);
