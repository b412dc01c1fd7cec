/*
 * Reaches the stage's scripts through one replaceable pointer, whose default ignores requests.
 */
#include "core/seams/stage_scripts.h"

namespace {

class NoStage final : public StageScripts {
public:
    void RunStageScriptByName(const std::string& /*name*/) override {}
    // The intro counts as already started, and SetPlayIntro(false) does not change this default
    // answer.
    bool IsPlayIntro() const override { return true; }
    void SetPlayIntro(bool /*started*/) override {}
};

constinit NoStage noStage;
constinit StageScripts* installed = &noStage;

}  // namespace

namespace Kordo {

StageScripts& Stage() { return *installed; }
void InstallStageScripts(StageScripts& scripts) { installed = &scripts; }

}  // namespace Kordo
