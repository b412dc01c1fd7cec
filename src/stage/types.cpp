/*
 * Registers the dynamic bone component under the name that content uses.
 */
#include "stage/types.h"

#include "platform/content/type_table.h"
#include "stage/dynamic_bone.h"

void RegisterStageTypes(TypeTable& types) { types.AddComponent<DynamicBone>("DynamicBone"); }
