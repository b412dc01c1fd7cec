#include "fighters/types.h"

#include "platform/content/type_table.h"

void RegisterFighterTypes([[maybe_unused]] TypeTable& types) {}
