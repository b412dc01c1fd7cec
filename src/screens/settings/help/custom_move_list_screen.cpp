/*
 * Runs the move-list page of the pause: a cancel press from either player plays a sound and goes
 * back to the pause menu. PlayerMoveList fills the page independently of the screen, and reads
 * player 1's fighter anew whenever it is enabled.
 */
#include "screens/settings/help/custom_move_list_screen.h"

#include "core/players.h"
#include "core/sound.h"
#include "fighters/character_info.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

/// An image without a picture would be a white plate.
void ShowPicture(Image* image, const Ref<Texture>& picture) {
    if (!image) return;
    image->sprite = picture;
    image->SetEnabled(picture != nullptr);
}

}  // namespace

void CustomMoveListScreen::OnShow() {
    KordoScreen::OnShow();
    ClearSelection();
    sounds.PlayOpening();
}

void CustomMoveListScreen::CustomMoveCursor(const CursorPress& press) {
    if (!press.cancelButtonDown) return;
    Kordo::PlaySound(sounds.cancelSound);
    ReturnToPauseMenu(*this);
}

void CustomMoveListScreen::CancelAction() {
    // Goes through the button's own click, so that the handlers bound to it run.
    if (cancelButton) cancelButton->Click();
}

void PlayerMoveList::OnEnable() {
    const Ref<CharacterInfo> fighter = Kordo::GetPlayer1();
    // The pictures and the name then keep what they showed before.
    if (!fighter) return Log::Warning("There is no fighter to show the moves of");
    ShowPicture(moveListImage, fighter->MoveListPicture);
    ShowPicture(portrait, PictureInColor(fighter->customSkin, Kordo::P1SelectColor, &SkinGroup::ProfilePictureBig,
                                         fighter->profilePictureBig));
    if (fighterName) fighterName->text = fighter->characterName;
}
