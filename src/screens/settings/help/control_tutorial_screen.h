/// Pictures of the controls before a battle.
#pragma once

#include "screens/settings/settings_page.h"

class Texture;

class ControlTutorialScreen : public KordoScreen {
public:
    /// Loads the selected stage, which then starts the battle.
    virtual void GoToBattle();
};

/// Any key brings the second picture, and the next one the battle.
class DefaultControlTutorialScreen : public ControlTutorialScreen {
public:
    PageSounds sounds;
    Handle<Image> tutorialImage;
    Ref<Texture> seconedPicture;
    /// How fast a picture fades in, in opacity per second.
    float alphaSpeed = 1;
    KORDO_FIELDS_WITH_BASE(KordoScreen, sounds, tutorialImage, seconedPicture, alphaSpeed)

    /// The second picture is up, and a key leads on.
    bool startChangePicture = false;

    void OnShow() override;
    void OnFrame() override;

private:
    Routine ChangePicture();
    Routine LeaveForBattle();
    void SetPictureAlpha(float alpha);

    /// The last key is still being acted on.
    bool isBusy = false;
};
