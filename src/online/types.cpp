#include "online/types.h"

#include "platform/content/type_table.h"

void RegisterOnlineTypes([[maybe_unused]] TypeTable& types) {}
