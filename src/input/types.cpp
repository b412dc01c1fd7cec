#include "input/types.h"

#include "platform/content/type_table.h"

void RegisterInputTypes([[maybe_unused]] TypeTable& types) {}
