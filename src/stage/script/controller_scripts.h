/// The stage controller's answers to the fighters' questions about the stage's scripts.
#pragma once

class StageScripts;

namespace Kordo {

/// Forwards to `StageController::Instance()`.
StageScripts& StageControllerScripts();

}  // namespace Kordo
