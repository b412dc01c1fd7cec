/*
 * Keeps the stage scripts by name and advances one of them in each fixed step. DoStart loads them
 * and drops the previous battle's script, RunStageScriptByName picks the one to run, and
 * DoFixedUpdate steps it until it ends. Lookups and the running script share the same objects, so
 * a parameter set by name reaches a script in mid-run.
 */
#include "stage/script/stage_controller.h"

#include "core/battle_flow.h"
#include "fighters/controls_script.h"
#include "platform/base/log.h"

StageController& StageController::Instance() {
    static StageController instance;
    return instance;
}

void StageController::DoStart(bool read) {
    IsSkip = false;
    // What the last battle left running must not play on in this one.
    Clear();
    if (read) StageBuilderInstance.ReadData();
    StageParametersInstance.Reset();
}

void StageController::DoFixedUpdate() {
    // An action may run another script or clear the running one.
    const std::shared_ptr<StageScript> script = m_RunScript;
    if (!script) return;
    script->Step();
    // If the last order started another script, m_RunScript already points to that one and must
    // not be cleared.
    if (script->state.IsScriptEnd && script == m_RunScript) Clear();
}

void StageController::RegisterStageScript(const std::string& name, StageScript script) {
    // A new object is made, so a script that is running under this name goes on with its old
    // orders until it is run again.
    m_StageScripts[name] = std::make_shared<StageScript>(std::move(script));
}

std::shared_ptr<StageScript> StageController::Find(const std::string& name) const {
    const auto found = m_StageScripts.find(name);
    if (found != m_StageScripts.end()) return found->second;
    Log::WarningOnce("Should found name[{}] of stage script", name);
    return nullptr;
}

void StageController::RunStageScriptByName(const std::string& name) {
    const std::shared_ptr<StageScript> script = Find(name);
    if (!script) return;
    // The orders of an ended script still stand at complete, and Step would pass over them without
    // doing their work. A script that has not ended keeps its order states and starts again from
    // the first order.
    if (script->state.IsScriptEnd) ResetStageScriptByName(name);
    script->Start();
    m_RunScript = script;
}

void StageController::ResetStageScriptByName(const std::string& name) {
    const std::shared_ptr<StageScript> script = Find(name);
    if (!script) return;
    // The position in the script is left alone here, because Start sets it.
    script->state.IsScriptEnd = false;
    for (ActionOrder& order : script->ActionOrders) order.CurrentState = ActionOrder::ActionState::ACtionStart;
}

bool StageController::isRuningScript() const { return !IsSkip && m_RunScript && !m_RunScript->state.IsScriptEnd; }

void StageController::DoSkipIntro() {
    ControlsScript* player1 = Kordo::GetPlayer1ControlsScript();
    ControlsScript* player2 = Kordo::GetPlayer2ControlsScript();
    // Until both fighters exist and are linked to their opponents the request is dropped, and
    // IsSkip stays as it was.
    if (!player1 || !player2 || !player1->opControlsScript || !player2->opControlsScript) return;
    // Takes the place of the running script, which gets no further steps. IsSkip is lowered again
    // by the next DoStart.
    RunStageScriptByName("SkipIntro");
    player1->SkipIntrolClear();
    player2->SkipIntrolClear();
    IsSkip = true;
}

void StageController::SetActionParameterByScripName(const std::string& name, const std::string& parameter,
                                                    const std::string& value) {
    const std::shared_ptr<StageScript> script = Find(name);
    // The script need not be the running one. The parameter is added if the order lacks it, and
    // nothing happens without a current order.
    if (ActionOrder* order = script ? script->CurrentActionOrder() : nullptr)
        order->ActionParameters()[parameter] = value;
}

void StageController::SetActionParameterByScripNameAndID(const std::string& name, int id, const std::string& parameter,
                                                         const std::string& value) {
    const std::shared_ptr<StageScript> script = Find(name);
    if (ActionOrder* order = script ? script->GetActionOrderByID(id) : nullptr)
        order->ActionParameters()[parameter] = value;
}

void StageControllerComponent::OnCreate() {
    // Must come first, so that the scripts are registered and the intro flags are reset by the
    // time the game starts.
    StageController::Instance().DoStart(true);
    Kordo::StartGame(false);
}
