/// Connects the frame loop and the protocol to what sits above them: the room, the lobby and the screens of a match.
#pragma once

namespace Kordo {

/// Once, where the game registers its types. Installs the room link and the readers that act on the screens.
void InstallOnlineLinks();

}  // namespace Kordo
