/*
 * Enters two asset types and two component types in the caller's table.
 */
#include "moves/types.h"

#include "moves/animation/destroy_script.h"
#include "moves/animation/dynamic_bone.h"
#include "moves/buffs/buff_info.h"
#include "moves/move_info.h"
#include "platform/content/type_table.h"
#include "platform/render/texture.h"

void RegisterMoveTypes(TypeTable& types) {
    // Content refers to types by these strings, so keep them even when a class is renamed.
    types.AddAsset<MoveInfo>("MoveInfo");
    types.AddAsset<BuffInfo>("BuffInfo");
    types.AddComponent<DestroyScript>("DestroyScript");
    types.AddComponent<DynamicBone>("DynamicBone");
}
