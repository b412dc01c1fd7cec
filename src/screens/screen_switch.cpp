/*
 * Holds the steps of a change from one screen to another. FadeOutToSwitch turns the event system
 * off, fades and runs an action once the view is covered; BeginSwitch starts the opposite fade,
 * ends the battle or informs its HUD, and removes the current screen; ShowScreen creates the next
 * one and makes it current.
 */
#include "screens/screen_switch.h"

#include "core/battle_flow.h"
#include "core/camera_fade.h"
#include "core/config.h"
#include "core/match_events.h"
#include "core/overlay.h"
#include "online/network_room_manager.h"
#include "platform/base/lists.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/image_effect.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "screens/hud/battle_gui.h"
#include "screens/screen_kinds.h"

namespace Kordo {

void ShowScreen(KordoScreen* screen, Action nextScreenAction) {
    if (screen) {
        // Raised while currentScreen is still the old one; the second argument is the screen to be
        // copied, not the copy that is shown.
        OnScreenChanged.Raise(currentScreen, screen);
        KordoScreen* shown = Instantiate(screen, canvas ? &canvas->Object() : nullptr);
        currentScreen = shown;
        Canvas::UpdateLayouts();
        // Set before OnShow, so a story screen that finishes at once already knows its successor.
        if (auto* story = dynamic_cast<StoryModeScreen*>(shown)) story->nextScreenAction = std::move(nextScreenAction);
        shown->OnShow();
    }
    NetworkRoomManager::Ins().ChkRoomStatus();
}

void HideScreen(KordoScreen* screen) {
    // A screen that is already being destroyed is skipped, so its OnHide does not run again.
    if (!screen || screen->IsBeingDestroyed()) return;
    screen->OnHide();
    screen->Object().Destroy();
}

void AddShowScreen(KordoScreen* aScreen) {
    // Null and screens already in the list are ignored, so each is listed once.
    if (aScreen && !HasItem(ShowScreenList, aScreen)) ShowScreenList.emplace_back(aScreen);
}

void CheckCameraFog() {
    const Camera* camera = Camera::Main();
    if (GlobalFog* fog = camera ? camera->Object().Get<GlobalFog>() : nullptr) fog->SetEnabled(false);
}

void FadeOutToSwitch(float seconds, Action whenCovered, Action onDropped) {
    SetEventSystemEnabled(false);
    const auto covered = [whenCovered = std::move(whenCovered)] {
        // Comes first, so that the action runs with events on and can turn them off again for a
        // further fade.
        SetEventSystemEnabled(true);
        whenCovered();
    };
    CameraFade::StartAlphaFade(config->gameGUI.screenFadeColor, false, seconds, 0, covered, std::move(onDropped));
}

void BeginSwitch(float seconds, bool endBattle) {
    CameraFade::StartAlphaFade(config->gameGUI.screenFadeColor, true, seconds);
    if (endBattle) {
        EndGame();
    } else if (auto* hud = dynamic_cast<BattleGUI*>(battleGUI.Get())) {
        hud->OnCovered();
    }
    HideScreen(currentScreen);
}

void ReportMissingScreen(std::string_view sentence, bool isError) {
    Log::Write(isError ? Log::Level::Error : Log::Level::Info,
               fmt::format("{} Make sure you have set the prefab correctly in the Global Editor", sentence));
}

}  // namespace Kordo
