/*
 * Fills the one process-wide type table by handing it to the registration function of each folder
 * in turn. The table is passed along by reference, so all the entries end up in the same place. A
 * flag local to the function lets the work happen on the first call alone.
 */
#include "app/types.h"

#include "fighters/ai/types.h"
#include "fighters/types.h"
#include "foundation/types.h"
#include "game/types.h"
#include "input/types.h"
#include "moves/types.h"
#include "netcode/types.h"
#include "online/types.h"
#include "platform/animation/types.h"
#include "platform/audio/types.h"
#include "platform/content/type_table.h"
#include "platform/graph/types.h"
#include "platform/model/types.h"
#include "platform/render/types.h"
#include "platform/scene/types.h"
#include "platform/ui/types.h"
#include "screens/challenge/types.h"
#include "screens/menus/types.h"
#include "screens/modes/types.h"
#include "screens/settings/types.h"
#include "screens/story/types.h"
#include "screens/types.h"
#include "services/types.h"
#include "stage/effects/types.h"
#include "stage/environment/types.h"
#include "stage/script/types.h"

void RegisterAllTypes() {
    static bool registered = false;
    // The exchange gives back the old value, false on the first call and true afterwards. The flag
    // is already set while the registrations run, so a call made from inside one of them returns
    // here too.
    if (std::exchange(registered, true)) return;

    TypeTable& types = TypeTable::Instance();
    // A folder's types reach the table through its call here, so a new folder needs both its
    // include above and a call in this list.
    RegisterSceneTypes(types);
    RegisterAudioTypes(types);
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterModelTypes(types);
    RegisterUiTypes(types);
    RegisterGraphTypes(types);
    RegisterFoundationTypes(types);
    RegisterGameTypes(types);
    RegisterInputTypes(types);
    RegisterFighterTypes(types);
    RegisterAiTypes(types);
    RegisterMoveTypes(types);
    RegisterNetcodeTypes(types);
    RegisterScreenTypes(types);
    RegisterMenuTypes(types);
    RegisterModeTypes(types);
    RegisterSettingsTypes(types);
    RegisterStoryTypes(types);
    RegisterChallengeTypes(types);
    RegisterOnlineTypes(types);
    RegisterServiceTypes(types);
    RegisterStageScriptTypes(types);
    RegisterEffectTypes(types);
    RegisterEnvironmentTypes(types);
}
