/// The move-list page of the pause screen.
#pragma once

#include "screens/settings/settings_page.h"

class Button;

class CustomMoveListScreen : public CursorScreen<> {
public:
    PageSounds sounds;
    Handle<Button> cancelButton;
    KORDO_FIELDS_WITH_BASE(KordoScreen, sounds, cancelButton)

    virtual void CancelAction();

    void OnShow() override;
    void CustomMoveCursor(const CursorPress& press) override;
};

/// Shows player 1's fighter and its move list each time that it is switched on.
class PlayerMoveList : public Component {
public:
    Handle<Image> moveListImage, portrait;
    Handle<Text> fighterName;
    KORDO_FIELDS(moveListImage, portrait, fighterName)

    void OnEnable() override;
};
