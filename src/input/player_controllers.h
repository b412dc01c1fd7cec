/// The players' controllers: which one each side plays with, online and offline, and the menu buttons that they
/// press. Players are numbered 1 and 2; any other number gives nothing and changes nothing.
#pragma once

#include "platform/base/handle.h"

class KordoController;

namespace Kordo {

inline Handle<KordoController> p1Controller;
inline Handle<KordoController> p2Controller;
/// Online these two stand in for the above: this device's player, and the peer.
inline Handle<KordoController> localPlayerController;
inline Handle<KordoController> remotePlayerController;
/// The two players' joysticks are swapped.
inline bool isExchanged = false;

KordoController* GetPlayer1Controller();
KordoController* GetPlayer2Controller();
KordoController* GetController(int player);
/// The side of this device's player and of the peer; -1 for a spectator, and offline.
int GetLocalPlayer();
int GetRemotePlayer();
bool GetCPU(int player);
/// Swaps the players' joysticks and stores that. Does nothing and gives false without `isChange`.
bool ExchangeInputController(bool isChange);

/// Pressed in this step.
bool IsConfirmButtonDown(int player);
bool IsCancelButtonDown(int player);

}  // namespace Kordo
