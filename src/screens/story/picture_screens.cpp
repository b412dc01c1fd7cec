/*
 * Each screen's OnShow starts the ShowScreen of its own class, a routine that polls once a frame
 * and then goes on. Start presses are gathered in the fixed step and kept in isStartPressed until
 * the routine reads them.
 */
#include "screens/story/picture_screens.h"

#include "core/players.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "online/network_room_manager.h"

namespace {

constexpr float BlankSeconds = 0.1f;

bool PressesStart(const KordoController* controller) {
    return controller && controller->GetButtonDown(ButtonPress::Start);
}

}  // namespace

void StoryPictureScreen::OnShow() {
    ScoredStoryScreen::OnShow();
    StartRoutine(ShowScreen());
}

void StoryPictureScreen::OnFixedStep() {
    // Adds to the flag and never clears it, so a press survives until the next frame's check.
    isStartPressed |= PressesStart(Kordo::GetPlayer1Controller()) || PressesStart(Kordo::GetPlayer2Controller());
}

Routine StoryPictureScreen::ShowScreen() {
    while (!IsOver()) co_await Wait::NextFrame();
    GoToNextScreen();
}

Routine CustomStoryModeOpening::ShowScreen() {
    const NetworkRoomManager& room = NetworkRoomManager::Ins();
    while (!IsOver()) {
        co_await Wait::NextFrame();
        if (!room.IsYesNoState()) continue;
        while (room.IsYesNoState()) co_await Wait::NextFrame();
        // After a yes the routine ends without going on itself.
        if (room.GetSelectYes()) co_return;
        // Drops a Start pressed while the question was open, which would otherwise end the opening
        // at once.
        isStartPressed = false;
    }
    GoToNextScreen();
}

Routine CustomStoryModeFadeScreen::ShowScreen() {
    co_await Wait::Seconds(BlankSeconds);
    GoToNextScreen();
}
