/// The main loop's side of scene loads.
#pragma once

namespace Scenes {

/// Advances the pending load, and replaces the scene when it is due.
void AdvanceLoad();

}  // namespace Scenes
