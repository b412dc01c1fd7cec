#include "netcode/types.h"

#include "platform/content/type_table.h"

void RegisterNetcodeTypes([[maybe_unused]] TypeTable& types) {}
