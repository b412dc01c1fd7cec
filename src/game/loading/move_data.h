/// Characters ship without their attack moves. These are in a bundle for each, and stay attached to the
/// configuration's record until a battle without that character begins.
#pragma once

#include <string>

#include "platform/content/asset.h"

class CharacterInfo;

namespace MoveData {

std::string BundleOf(const CharacterInfo& character);
bool IsAttached(const CharacterInfo& character);
/// Gives the character the move sets of the record from its bundle.
void Attach(const Ref<CharacterInfo>& character, const CharacterInfo& loaded);
/// Loads and attaches them without waiting for a frame, where they are missing.
void AttachAtOnce(const Ref<CharacterInfo>& character);
/// Gives everybody but these two their shipped move sets back.
void DetachAllBut(const CharacterInfo& player1, const CharacterInfo& player2);

}  // namespace MoveData
