#include "stage/effects/types.h"

#include "platform/content/type_table.h"

void RegisterEffectTypes([[maybe_unused]] TypeTable& types) {}
