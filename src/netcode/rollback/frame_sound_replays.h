/// Gives the sound effects the frame loop's answer to whether a frame being played again has started a sound.
#pragma once

namespace Kordo {

/// Called once, when the game registers its types.
void InstallFrameSoundReplays();

}  // namespace Kordo
