#include "platform/render/types.h"

#include "platform/content/type_table.h"

void RegisterRenderTypes([[maybe_unused]] TypeTable& types) {}
