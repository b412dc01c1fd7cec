/// The load of the full configuration as the game drives it. `Kordo::StartLoading` reaches it through the scene driver.
#pragma once

namespace Kordo::Driver {

/// From the title screen to the main menu, by way of the loading screen when there is something to load.
void StartLoading();

}  // namespace Kordo::Driver
