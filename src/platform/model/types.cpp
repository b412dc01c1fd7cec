#include "platform/model/types.h"

#include "platform/content/type_table.h"

void RegisterModelTypes([[maybe_unused]] TypeTable& types) {}
