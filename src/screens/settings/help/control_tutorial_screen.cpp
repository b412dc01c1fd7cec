/*
 * Fades in a picture of the controls, swaps it for a second one on a key press, and loads the
 * selected stage on the next. Each press starts a routine, and startChangePicture decides which.
 * isBusy keeps further presses out until the first routine ends; the second leaves it set, so one
 * press alone leads to battle.
 */
#include "screens/settings/help/control_tutorial_screen.h"

#include "core/config.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/sound.h"
#include "platform/base/log.h"
#include "platform/devices/devices.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

namespace {

constexpr float SecondPictureDeafSeconds = 0.1f;
constexpr float BattleDelaySeconds = 0.3f;

}  // namespace

void ControlTutorialScreen::GoToBattle() {
    const Ref<StageOptions> stage = Kordo::GetStage();
    if (!stage) return Log::Error("There is no stage to go to: none is selected");
    // Set before the load, so that the command is in place when the stage's scene starts.
    Kordo::CacheCommand = SwitchCommand::Battle;
    Scenes::Load(stage->stageSceneName);
}

void DefaultControlTutorialScreen::OnShow() {
    KordoScreen::OnShow();
    sounds.PlayOpening();
    SetPictureAlpha(0);
}

void DefaultControlTutorialScreen::OnFrame() {
    if (!isBusy && Devices::Frame().AnyKeyDown()) {
        isBusy = true;
        Kordo::PlaySound(sounds.selectSound);
        StartRoutine(startChangePicture ? LeaveForBattle() : ChangePicture());
    }
    // At a speed of 1 a picture is opaque after one second, where the clamp holds it.
    if (tutorialImage) SetPictureAlpha(tutorialImage->color.a + alphaSpeed * Time::Delta());
}

Routine DefaultControlTutorialScreen::ChangePicture() {
    if (tutorialImage) tutorialImage->sprite = seconedPicture;
    SetPictureAlpha(0);
    co_await Wait::Seconds(SecondPictureDeafSeconds);
    startChangePicture = true;
    isBusy = false;
}

Routine DefaultControlTutorialScreen::LeaveForBattle() {
    co_await Wait::Seconds(BattleDelaySeconds);
    GoToBattle();
}

void DefaultControlTutorialScreen::SetPictureAlpha(float alpha) {
    if (tutorialImage) tutorialImage->color.a = Math::Clamp01(alpha);
}
