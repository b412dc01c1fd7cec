/*
 * Enters component types in the caller's type table, each under a string that equals its class
 * name. Content refers to the string, so when a class is renamed the string has to stay, odd
 * spelling included, or existing content no longer finds its type.
 */
#include "foundation/types.h"

#include "foundation/debug/console.h"
#include "foundation/debug/frame_rate.h"
#include "foundation/debug/test_aids.h"
#include "platform/content/type_table.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

void RegisterFoundationTypes(TypeTable& types) {
    types.AddComponent<GMCommandCreator>("GMCommandCreator");
    types.AddComponent<GMCommandUI>("GMCommandUI");
    types.AddComponent<Script>("Script");
    types.AddComponent<FPSCounter>("FPSCounter");
    types.AddComponent<FPSCreater>("FPSCreater");
    types.AddComponent<UI_FrameRateMonitor>("UI_FrameRateMonitor");
    types.AddComponent<ForEnableBattleUI>("ForEnableBattleUI");
    types.AddComponent<TextureUpdater>("TextureUpdater");
    types.AddComponent<ResoScaler>("ResoScaler");
    types.AddComponent<TestJoy>("TestJoy");
}
