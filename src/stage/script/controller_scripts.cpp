/*
 * Answers the StageScripts interface by passing each call on to the single StageController, so
 * this object keeps no state of its own.
 */
#include "stage/script/controller_scripts.h"

#include "core/seams/stage_scripts.h"
#include "stage/script/stage_controller.h"

namespace {

class ControllerScripts final : public StageScripts {
public:
    void RunStageScriptByName(const std::string& name) override {
        StageController::Instance().RunStageScriptByName(name);
    }
    bool IsPlayIntro() const override { return StageController::Instance().StageParametersInstance.IsPlayIntro; }
    void SetPlayIntro(bool started) override {
        StageController::Instance().StageParametersInstance.IsPlayIntro = started;
    }
};

// Constant initialisation makes it ready before any constructor of another static object could ask
// for it.
constinit ControllerScripts scripts;

}  // namespace

namespace Kordo {

StageScripts& StageControllerScripts() { return scripts; }

}  // namespace Kordo
