/// Who plays: each side's controller, character and skin, and the stage. Players are numbered 1 and 2; any other
/// number gives nothing and changes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/input_references.h"
#include "core/fight/button_press.h"
#include "platform/base/handle.h"
#include "platform/content/asset.h"

class CharacterInfo;
class KordoController;
struct StageOptions;

namespace Kordo {

inline Handle<KordoController> p1Controller;
inline Handle<KordoController> p2Controller;
/// Online these two stand in for the above: this device's player, and the peer.
inline Handle<KordoController> localPlayerController;
inline Handle<KordoController> remotePlayerController;
/// The two players' joysticks are swapped.
inline bool isExchanged = false;
/// The menus ignore the players.
inline bool IsLockInput = false;

inline int P1SelectColor = 0;
inline int P2SelectColor = 1;
inline int P1SelectStance = 0;
inline int P2SelectStance = 0;

KordoController* GetPlayer1Controller();
KordoController* GetPlayer2Controller();
KordoController* GetController(int player);
/// The side of this device's player and of the peer; -1 for a spectator, and offline.
int GetLocalPlayer();
int GetRemotePlayer();
void SetCPU(int player, bool cpuToggle);
bool GetCPU(int player);
/// Swaps the players' joysticks and stores that. Does nothing and gives false without `isChange`.
bool ExchangeInputController(bool isChange);

/// Pressed in this step.
bool IsConfirmButtonDown(int player);
bool IsCancelButtonDown(int player);
/// The name of the first matching input; empty when there is none.
std::string GetInputReference(ButtonPress button, const std::vector<Ref<InputReferences>>& inputReferences);
std::string GetInputReference(InputType inputType, const std::vector<Ref<InputReferences>>& inputReferences);

Ref<CharacterInfo> GetPlayer(int player);
Ref<CharacterInfo> GetPlayer1();
Ref<CharacterInfo> GetPlayer2();
void SetPlayer(int player, Ref<CharacterInfo> character);
void SetPlayer1(Ref<CharacterInfo> character);
void SetPlayer2(Ref<CharacterInfo> character);

Ref<StageOptions> GetStage();
void SetStage(Ref<StageOptions> stage);
/// An unknown name changes nothing.
void SetStage(std::string_view stageName);

}  // namespace Kordo
