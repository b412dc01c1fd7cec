/// The game's side of the seams that the folders below it call through. RegisterGameTypes installs each of them once.
#pragma once

namespace Kordo::Driver {

void InstallBattle();
void InstallScenes();
void InstallScreens();

}  // namespace Kordo::Driver
