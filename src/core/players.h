/// Who plays: each side's character and skin, and the stage. Players are numbered 1 and 2; any other number gives
/// nothing and changes nothing. The controllers that they play with are in input/player_controllers.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/input_references.h"
#include "core/fight/button_press.h"
#include "platform/content/asset.h"

class CharacterInfo;
struct StageOptions;

namespace Kordo {

/// The menus ignore the players.
inline bool IsLockInput = false;

inline int P1SelectColor = 0;
inline int P2SelectColor = 1;
inline int P1SelectStance = 0;
inline int P2SelectStance = 0;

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
