/*
 * Ties the names that content writes for stage scripts to the C++ classes behind them, binds one
 * operation name to a member function, and hands the controller's script functions to the core.
 */
#include "stage/script/types.h"

#include "core/seams/stage_scripts.h"
#include "platform/content/type_table.h"
#include "stage/script/controller_scripts.h"
#include "stage/script/stage_controller.h"

void RegisterStageScriptTypes(TypeTable& types) {
    types.AddAsset<StageScriptInfo>("StageScriptInfo");
    types.AddComponent<StageControllerComponent>("StageControllerComponent");
    types.AddComponent<SetStageActionOrderParameter>("SetStageActionOrderParameter");
    types.AddOperation("ReleaseStageScript", &SetStageActionOrderParameter::OnEnter);
    Kordo::InstallStageScripts(Kordo::StageControllerScripts());
}
