/*
 * Connects the screens to the rest of the game: it installs the flow seam, fills the type table,
 * and gives the fights their screen switch and the stage builder its door action.
 */
#include "screens/types.h"

#include "core/fight_screens.h"
#include "platform/content/type_table.h"
#include "screens/battle/types.h"
#include "screens/debug_shortcuts.h"
#include "screens/extras/door_screen_action.h"
#include "screens/fight_screens.h"
#include "screens/flow/flow_seam.h"
#include "screens/selection/types.h"
#include "screens/widgets/types.h"
#include "stage/script/stage_controller.h"

void RegisterScreenTypes(TypeTable& types) {
    Kordo::InstallFlowSeam();
    RegisterScreenFrameworkTypes(types);
    RegisterSelectionTypes(types);
    RegisterBattleScreenTypes(types);
    types.AddComponent<TEST>("TEST");
    // Content finds the method by the quoted name, which must stay as it is even if the method is
    // renamed.
    types.AddOperation("BackSelect", &TEST::BackSelect);
    types.AddOperation("REPLAY", &TEST::REPLAY);
    Kordo::InstallFightScreens(Kordo::ScreenSwitchForFights());
    AddDoorScreenAction(StageController::Instance().StageBuilderInstance);
}
