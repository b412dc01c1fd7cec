#include "fighters/ai/types.h"

#include "platform/content/type_table.h"

void RegisterAiTypes([[maybe_unused]] TypeTable& types) {}
