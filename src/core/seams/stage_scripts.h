/// What the fighters may ask of the stage's scripts, without depending on the stage. The stage installs it at
/// start-up; until then there is no script to run and no intro to start.
#pragma once

#include <string>

class StageScripts {
public:
    /// Makes the script of that name the running one; an unknown name is logged.
    virtual void RunStageScriptByName(const std::string& name) = 0;
    /// The intro of this battle has been started.
    virtual bool IsPlayIntro() const = 0;
    virtual void SetPlayIntro(bool started) = 0;

protected:
    StageScripts() = default;
    ~StageScripts() = default;
    StageScripts(const StageScripts&) = default;
    StageScripts& operator=(const StageScripts&) = default;
};

namespace Kordo {

StageScripts& Stage();
/// The scripts stay installed for the rest of the run.
void InstallStageScripts(StageScripts& scripts);

}  // namespace Kordo
