/// The manager's online side: the interface in use, preparing a connection, its time limits, and starting a match.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/base/enum.h"
#include "platform/base/handle.h"
#include "platform/scene/routine.h"
#include "platform/wire/room_types.h"

class MultiplayerAPI;
class PhotonConnector;
class PhotonMultiplayerAPI;
class SteamLobbyController;
struct LobbyListData;
struct MatchInformation;

namespace PlayFabIntegration::API {
class PlayFabConnector;
}

namespace Kordo {

KORDO_ENUM(MultiplayerMode, Lan, Online, Bluetooth);

// The interface

inline Handle<MultiplayerAPI> lanMultiplayerAPI;
inline Handle<PhotonMultiplayerAPI> onlineMultiplayerAPI;

MultiplayerMode multiplayerMode();
void SetMultiplayerMode(MultiplayerMode mode);
/// The interface of the current mode; null until the lobby has made one.
MultiplayerAPI* multiplayerAPI();
PhotonConnector* photonConnector();
PlayFabIntegration::API::PlayFabConnector* playFabConnector();
/// Inside a room.
bool isConnecting();
/// Inside a room, and fighting in or watching its match.
bool isConnected();
bool isNetworkMode();
bool IsNetworkGame();
bool IsPlayerRomote(int player);
/// Makes the online interface. False when it exists already.
bool ChkOnlineObject();

// Connecting

inline constexpr std::array AllRegionServer = {CloudRegionCode::asia, CloudRegionCode::jp, CloudRegionCode::usw,
                                               CloudRegionCode::us,   CloudRegionCode::sa, CloudRegionCode::eu};
inline int SelectRegionServerIdx = 0;
/// Wins needed to take the set, in the rooms that this player creates.
inline constexpr int DefaultRoomRule = 2;
inline int SelectRoomRule = DefaultRoomRule;
inline std::string FSwitchAuthTicket;
inline std::optional<unsigned> FhAuthTicket;
/// The program is quitting; a disconnection is being handled.
inline bool closing = false;
inline bool disconnecting = false;

/// Prepares a connection, which the lobby then opens. False when the version gate refuses.
bool ConnectOnline();
/// Opens the connection to the chosen region, unless it is open or opening. One to another region is closed.
void OpenConnection();
/// For a platform that hands out its ticket late: waits for `FSwitchAuthTicket`, and fails the login after 30 seconds.
Routine WaitToConnect();
/// That routine, for whoever starts it on the manager.
inline RoutineId ConnectCoroutine = 0;
void StopConnectCoroutine();
/// Leaves the service altogether.
void DisconnectOnline();
/// Leaves the room, if any.
void EnsureNetworkDisconnection();
void OnAuthenticate(int aRetureCode);
void OnInsideLobby(bool isInside);
void ShowMessageNeedUpdate();
void DoConnectFault();
void CancelSteamAuthTicket();
inline const std::string& GetSteamAuthTicket() { return FSwitchAuthTicket; }

// Time limits, in seconds of real time

inline constexpr float MaxOnlineTime = 1200;
inline constexpr float MaxWillDisConnectTime = 5;
inline constexpr float MaxSelectPageConnectTime = 180;
inline constexpr float MaxGameConnectTime = 1200;

inline bool FIsInsideLobby = false;
inline float FInsideLobbyTime = 0;
inline bool FIsWillDisconnect = false;
inline float FWillDisconnectTime = 0;
inline bool FIsCountDisconnect = false;
inline float FCountDisconnectTime = 0;
inline float FMaxCountDisconnectTime = 0;
/// While set, frames without a connection are counted, and too many show the disconnection message.
inline bool IsChkConnect = false;
inline int chkConnectTime = 0;

/// Disconnects shortly, unless the lobby is opened again first.
void WillDisconnectOnline();
void SetCountDisconnect(float aMaxTime);
inline void SetCancelCountDisconnect() { FIsCountDisconnect = false; }
/// Applies the limits and the connection check; once per frame.
void UpdateOnlineTimeOuts();

// Starting a match

/// Makes the local and the remote controller a pair. With `isDoSend` the frame loop starts afresh.
void StartNetworkGame(float fadeTime, int localPlayer, bool startImmediately, bool isDoSend);
/// Closes the lobby, then starts character selection.
Routine WaitStartCharacter();

/// The next start of the main menu keeps the connection.
inline bool FIsToMainMenuNoDisconnect = false;

// Invitations

/// The player is at the main menu, where an invitation can be accepted.
inline bool SteamLobbyCanUse = false;

SteamLobbyController* GetSteamLobbyController();
void OnInviteSteam(const std::string& aMatchName, const std::string& aStreamID, int aArea);
void OnSteamJoinRoom(const std::string& aMathchName, const std::string& aStreamID, int aArea,
                     int aSelectRegionServerIdx);
/// Opens the lobby and joins the room as soon as the service allows. Gives up silently after ten seconds.
Routine WaitToJoinRoom(LobbyListData aData);

// Direct play over a local network or Bluetooth (direct_play.cpp)

void HostGame();
void HostBluetoothGame();
void JoinGame(const MatchInformation& match);
void JoinBluetoothGame();
void DisconnectFromGame();
void GoToNetworkGameScreen();
void GoToNetworkGameScreen(float fadeTime);
void AddNetworkEventListeners();
void RemoveNetworkEventListeners();
void OnServerInitialized();

}  // namespace Kordo
