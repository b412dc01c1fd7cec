/// Bringing the outside services up.
#pragma once

namespace LaunchServices {

/// Makes the ad entry and the operations bridge, which live for the whole run. Once, before the first scene.
void CreateBridges();

/// Starts the operations service and loads the videos. Only after the player has agreed.
void StartAgreedServices(bool withFullScreenVideo);

}  // namespace LaunchServices
