/*
 * Looks the screens up afresh on each call and stores no pointer, so callers must expect null
 * whenever a page is not showing.
 */
#include "online/lobby_access.h"

#include "core/shown_screens.h"
#include "screens/screen_kinds.h"

NetworkScreen* ActiveLobby() {
    NetworkScreen* lobby = NetworkScreen::Ins;
    return lobby && lobby->IsNetworkMode() ? lobby : nullptr;
}

NetworkRoomScreen* RoomPage() {
    const NetworkScreen* lobby = NetworkScreen::Ins;
    return lobby && lobby->ScreenMode() == NetworkScreenMode::Room ? lobby->networkRoomScreen.Get() : nullptr;
}

bool RefreshRoomPage() {
    NetworkRoomScreen* page = RoomPage();
    if (page) page->OnShow();
    return page != nullptr;
}

// The cast of a null pointer gives null, so having no current screen counts as false.
bool IsLoadingBattle() { return dynamic_cast<LoadingBattleScreen*>(Kordo::currentScreen.Get()) != nullptr; }
