#include "platform/graph/types.h"

#include "platform/content/type_table.h"

void RegisterGraphTypes([[maybe_unused]] TypeTable& types) {}
