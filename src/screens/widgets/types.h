/// The content names of the screen bases and of the widgets that screens share.
#pragma once

class TypeTable;

void RegisterScreenFrameworkTypes(TypeTable& types);
