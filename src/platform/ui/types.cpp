#include "platform/ui/types.h"

#include "platform/content/type_table.h"

void RegisterUiTypes([[maybe_unused]] TypeTable& types) {}
