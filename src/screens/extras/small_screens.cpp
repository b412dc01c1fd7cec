/*
 * Small pages that mostly pass a press or an event on to the function that starts the next screen.
 * The video page also changes the shared canvas, from its start until `OnEnd`.
 */
#include "screens/extras/small_screens.h"

#include "core/overlay.h"
#include "core/sound.h"
#include "input/tables/c_mobile_input.h"
#include "platform/render/camera.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "screens/flow/mode_starters.h"
#include "screens/starters.h"

void CustomStoreScreen::OnShow() {
    KordoScreen::OnShow();
    sounds.PlayOpening();
}

void CustomStoreScreen::CustomMoveCursor(const CursorPress& press) {
    if (press.player == 1 && press.cancelButtonDown) Kordo::StartMainMenuScreen();
}

void CustomStoreScreen::PressBackBtn() {
    // Only the flag is raised here and the sound played; this method starts no screen itself.
    CMobileInput::BackBtnPress = true;
    Kordo::PlaySound(sounds.cancelSound);
}

void DefaultBiographyScreen::GoToMainMenu() { Kordo::StartMainMenuScreen(); }

void CustomStatementScreen::OnStart() {
    StatementScreen::OnStart();
    Instantiate(InitObj.Get());
}

void DefaultBeginVedioScreen::OnStart() {
    KordoScreen::OnStart();
    // Without a canvas nothing is switched, and `OnEnd` still starts the title screen.
    if (!Kordo::canvas) return;
    Kordo::canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    Kordo::canvas->worldCamera = Camera::Main();
}

void DefaultBeginVedioScreen::OnEnd() {
    Kordo::StartIntroScreen(0);
    // Undoes the switch made in `OnStart`, so that later screens are drawn over the picture again.
    if (Kordo::canvas) Kordo::canvas->renderMode = CanvasRenderMode::ScreenSpaceOverlay;
}
