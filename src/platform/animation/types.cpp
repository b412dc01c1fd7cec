#include "platform/animation/types.h"

#include "platform/content/type_table.h"

void RegisterAnimationTypes([[maybe_unused]] TypeTable& types) {}
