#include "moves/types.h"

#include "platform/content/type_table.h"

void RegisterMoveTypes([[maybe_unused]] TypeTable& types) {}
