#include "online/lobby_access.h"

#include "core/seams/screen_flow.h"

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

bool IsLoadingBattle() { return Kordo::Flow().IsLoadingBattle(); }
