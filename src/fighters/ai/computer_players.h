/// Which side the computer plays, and the character's rules that it plays by. Players are numbered 1 and 2.
#pragma once

#include "platform/content/asset.h"

class CharacterInfo;

namespace Kordo {

/// Gives the side to the computer or back to its player, on the controller and on the fighter.
void SetCPU(int player, bool cpuToggle);
/// Gives a computer-driven side the character's rules for the selected difficulty's start-up behaviour.
void SetFuzzyAI(int player, const Ref<CharacterInfo>& character);
/// The same, always with the character's first rules.
void SetAI(int player, const Ref<CharacterInfo>& character);

}  // namespace Kordo
