/*
 * Starts the conversation beside it when shown; without one it moves straight to the next screen,
 * so the story cannot stall here.
 */
#include "screens/story/dialog/custom_dialog_screen.h"

#include "platform/base/log.h"
#include "screens/story/dialog/dialog_controller.h"

void CustomDialogScreen::OnShow() {
    ScoredStoryScreen::OnShow();
    if (auto* dialogController = Object().Get<DialogController>()) {
        dialogController->StartDialog = true;
    } else {
        Log::Error("The conversation {} has no DialogController", Object().name);
        DialogIsFinish();
    }
}
