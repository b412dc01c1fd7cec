/*
 * Runs the choice of region and the main page that follows it. The region being browsed stays in
 * `SelServer` until confirming copies it to `Kordo::SelectRegionServerIdx`, from which the main
 * page draws its label and map. The main page opens its buttons only while the room service is
 * ready.
 */
#include "online/lobby/panels/entry_panels.h"

#include "online/lobby/lobby_texts.h"
#include "online/lobby/network_screen.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/rooms/photon_network.h"
#include "platform/ui/text.h"

namespace {

constexpr int ConnectItem = 1;
constexpr int RoomListItem = 1;

}  // namespace

void RegionMap::Show(int region) const {
    if (!HasIndex(pins, region)) return;
    mark->Get<UiRect>()->SetAnchoredPosition(pins[region]->Get<UiRect>()->AnchoredPosition());
}

void NetworkSelectServerScreen::Init() {
    SelServer = Kordo::SelectRegionServerIdx;
    SelectIndex = ConnectItem;
    InitSelect();
}

void NetworkSelectServerScreen::OnShow() {
    LobbyPanel::OnShow();
    // A step of 0 takes the same path as a press, so that the label and the mark are drawn on
    // opening.
    OnServerSelect(0);
}

void NetworkSelectServerScreen::OnServerSelect(int aSelNum) {
    StepChoice(SelServer, aSelNum, LobbyTexts::RegionServerStr);
    LblServer->text = LobbyTexts::RegionServerStr[SelServer];
    map->Show(SelServer);
}

void NetworkSelectServerScreen::OnConfirm() {
    // Stored before the page turns, because the main page reads it as it opens.
    Kordo::SelectRegionServerIdx = SelServer;
    NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::Main);
}

void NetworkSelectServerScreen::OnBack() { NetworkScreen::Ins->GoBack(true); }

void NetworkMainScreen::OnShow() {
    LobbyPanel::OnShow();
    ShowSelect(RoomListItem);
    UpdateBtnSelectItem();
    LblSelectServer->text = LobbyTexts::RegionServerStr[Kordo::SelectRegionServerIdx];
    LblName->text = DisplayName(NetworkScreen::Ins->SteamID);
    map->Show(Kordo::SelectRegionServerIdx);
}

void NetworkMainScreen::UpdateBtnSelectItem() {
    const bool isReady = PhotonNetwork::IsReadyForRooms();
    // The last item is left out and stays usable while connecting: of four items, 0 to 2 are
    // switched and 3 is not.
    for (int index = 0; index < Count(SelectItem) - 1; ++index) SetBtnInteractable(ButtonAt(index), isReady, true);
    connecting->SetActive(!isReady);
    connected->SetActive(isReady);
}

void NetworkMainScreen::CustomMoveCursor(const MenuPress& press) {
    // Readiness can change while the page is showing, so the buttons are brought up to date before
    // the press is handled.
    UpdateBtnSelectItem();
    LobbyPanel::CustomMoveCursor(press);
}

void NetworkMainScreen::OnQuickMatch() { NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::QuickMatch); }

void NetworkMainScreen::OnLobby() { NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::Lobby); }

void NetworkMainScreen::OnBack() { NetworkScreen::Ins->GoBack(); }
