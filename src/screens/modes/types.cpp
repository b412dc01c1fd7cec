/*
 * Defines the registration call for the mode screens, which adds no names.
 */
#include "screens/modes/types.h"

#include "platform/content/type_table.h"

void RegisterModeTypes([[maybe_unused]] TypeTable& types) {}
