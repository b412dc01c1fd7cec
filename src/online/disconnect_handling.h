/// What the manager does when a connection or a fighter is lost: tell the player, then go back to the lobby or room.
#pragma once

#include <string>

#include "platform/base/action.h"
#include "platform/scene/routine.h"

/// The message box's modes.
namespace MessageMode {
inline constexpr int OkButton = 0;
inline constexpr int NoButton = 1;
/// No button, and the panel below keeps receiving input.
inline constexpr int Notice = 2;
}  // namespace MessageMode

namespace Kordo {

/// Shows the lobby's message box, making the lobby if need be. It confirms itself after a delay above 0.
void ShowMessage(const std::string& aMsg, Action aOnOKClick, bool IsPause, int aMode, float aDelayDoOkTime);
/// Leaves the online flow; the confirmation leads to the choice of server.
void ShowMessage_NetworkDesconnection();
/// Shows the text for three seconds, then returns to the room.
void OnPlayerLeave(const std::string& aMsg);

void OnMatchPhotonDisconnected();
/// `aPlayerNum` is the index that the leaver had in the room.
void OnMatchPlayerDisconnectedFromMatch(int aPlayerNum);
void OnMatchMasterClientLeave();
/// Leaves the room too, with a message unless the text is empty.
Routine DelayPlayerLeave(std::string aMsg);

void DelayGoToMainMenuAction();
Routine DelayGoToMainMenu(bool isGoToNetworkRoom);

/// Ends this participant's part in the match, and stays where it is.
void DoSetToNetworkRoom();
/// The same, and returns to the room in the next frame.
void DoGoToNetworkRoom();
Routine DelayGoToNetworkRoom();
void DoGoToNetworkRoomAction();

}  // namespace Kordo
