/*
 * Runs the four install calls first, then fills the given type table with assets, components and
 * one button operation, each paired with a text name.
 */
#include "game/types.h"

#include "core/config/global_info.h"
#include "fighters/ai/ai_info.h"
#include "fighters/character_info.h"
#include "game/drivers.h"
#include "game/loading/a_bundle.h"
#include "game/loading/custom_loading_battle_screen.h"
#include "game/manager/kordo_manager.h"
#include "game/online/online_links.h"
#include "moves/buffs/buff_info.h"
#include "moves/move_info.h"
#include "platform/animation/animation_clip.h"
#include "platform/content/type_table.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

void RegisterGameTypes(TypeTable& types) {
    Kordo::Driver::InstallBattle();
    Kordo::Driver::InstallScenes();
    Kordo::Driver::InstallScreens();
    Kordo::InstallOnlineLinks();

    // The strings are what content refers to, so a C++ class may be renamed as long as its string
    // stays the same.
    types.AddAsset<GlobalInfo>("GlobalInfo");
    types.AddAsset<ABundleData>("ABundleData");
    types.AddAsset<ABundleLoadingData>("ABundleLoadingData");
    types.AddComponent<KordoManager>("KordoManager");
    types.AddComponent<CustomLoadingBattleScreen>("CustomLoadingBattleScreen");
    // The operation name is bound to a member pointer and not to the class's own entry above.
    types.AddOperation("OnBtnSetInput", &KordoManager::OnBtnSetInput);
}
