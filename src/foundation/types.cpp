#include "foundation/types.h"

#include "platform/content/type_table.h"

void RegisterFoundationTypes([[maybe_unused]] TypeTable& types) {}
