/// Runs stage scripts inside the fight's step, one script at a time.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "stage/script/stage_actions.h"

struct StageParameters {
    /// The intro has been started.
    bool IsPlayIntro = false;

    void Reset() { IsPlayIntro = false; }
};

/// Scripts run before a round is cast, so no snapshot holds their state.
class StageController {
public:
    static StageController& Instance();

    StageParameters StageParametersInstance;
    StageBuilder StageBuilderInstance;
    /// The intro was skipped.
    bool IsSkip = false;

    /// Prepares a battle; with `read` the scripts are loaded afresh.
    void DoStart(bool read);
    void DoFixedUpdate();
    /// Drops the running script.
    void Clear() { m_RunScript = nullptr; }
    void Release() {}

    /// Replaces a script of that name.
    void RegisterStageScript(const std::string& name, StageScript script);
    /// Makes it the running script. An unknown name is logged, here and below.
    void RunStageScriptByName(const std::string& name);
    void ResetStageScriptByName(const std::string& name);
    /// False once the intro is skipped, even while the script for that runs.
    bool isRuningScript() const;
    void DoSkipIntro();

    /// Sets a parameter of the script's current order.
    void SetActionParameterByScripName(const std::string& name, const std::string& parameter, const std::string& value);
    void SetActionParameterByScripNameAndID(const std::string& name, int id, const std::string& parameter,
                                            const std::string& value);

private:
    std::shared_ptr<StageScript> Find(const std::string& name) const;

    std::map<std::string, std::shared_ptr<StageScript>> m_StageScripts;
    std::shared_ptr<StageScript> m_RunScript;
};

/// In a stage's scene: starts the battle when it is created.
class StageControllerComponent : public Component {
public:
    void OnCreate() override;
};
