#include "fighters/ai/types.h"

#include "fighters/ai/ai_info.h"
#include "moves/move_info.h"
#include "platform/content/type_table.h"

void RegisterAiTypes(TypeTable& types) { types.AddAsset<AIInfo>("AIInfo"); }
