#include "services/types.h"

#include "platform/content/type_table.h"

void RegisterServiceTypes([[maybe_unused]] TypeTable& types) {}
