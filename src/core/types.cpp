/*
 * Holds the core's type registration, which leaves the table unchanged.
 */
#include "core/types.h"

#include "platform/content/type_table.h"

void RegisterCoreTypes([[maybe_unused]] TypeTable& types) {}
