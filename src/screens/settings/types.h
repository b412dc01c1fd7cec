/// The names under which content refers to the settings pages, the help and the small screens beside them.
#pragma once

class TypeTable;

void RegisterSettingsTypes(TypeTable& types);
