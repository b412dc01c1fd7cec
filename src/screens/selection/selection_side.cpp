/*
 * Writes a character's name and pictures into the widgets of one player's side, and hides or marks
 * that side's cursor.
 */
#include "screens/selection/selection_side.h"

#include "fighters/character_info.h"
#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/ui/image.h"
#include "screens/widgets/show.h"

namespace {

constexpr char BlankInName[] = "!!!!!";

// A null picture hides the image, so a character without one does not leave the previous
// character's picture in view.
void ShowPicture(Image* image, const Ref<Texture>& picture) {
    if (image) image->sprite = picture;
    SetShown(image, picture != nullptr);
}

}  // namespace

void SelectionSide::ShowCharacter(const CharacterInfo& character, bool withPortrait) const {
    SetText(name, ReplaceAll(ToUpper(character.characterName), " ", BlankInName));
    if (withPortrait) ShowPicture(portrait, character.profilePictureBig);
    ShowPicture(bigPicture, character.SelectBigPicture);
}

void SelectionSide::HideCursor() const {
    SetShown(hud, false);
    SetShown(hudTag, false);
}

void SelectionSide::ShowComputerTag() const {
    if (Image* picture = hudTag ? hudTag->GetInChildren<Image>() : nullptr) picture->sprite = comSprite;
}
