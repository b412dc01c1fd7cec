#include "stage/script/types.h"

#include "platform/content/type_table.h"

void RegisterStageScriptTypes([[maybe_unused]] TypeTable& types) {}
