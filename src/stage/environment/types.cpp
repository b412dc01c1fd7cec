#include "stage/environment/types.h"

#include "platform/content/type_table.h"

void RegisterEnvironmentTypes([[maybe_unused]] TypeTable& types) {}
