#include "screens/types.h"

#include "platform/content/type_table.h"

void RegisterScreenTypes([[maybe_unused]] TypeTable& types) {}
