/*
 * Holds the panels that narrow the room list, find a quick match and ask a yes-or-no question. The
 * filter and quick match panels write their choices to the filter in NetworkScreen, which the
 * search then uses. A quick match without a free room leads to the question, and its yes leads to
 * creating one. Other screens can reuse the question by setting its actions.
 */
#include "online/lobby/panels/search_panels.h"

#include "online/lobby/lobby_texts.h"
#include "online/lobby/network_screen.h"
#include "online/lobby/panels/network_create_room_screen.h"
#include "platform/base/lists.h"
#include "platform/math/random.h"
#include "platform/rooms/photon_network.h"
#include "platform/ui/text.h"

using namespace LobbyTexts;

namespace {

// Both constants are places in the panel's authored list of items and must change along with its
// order.
constexpr int ApplyFilterItem = 3;
constexpr int StartMatchItem = 2;

}  // namespace

void NetworkFilterScreen::Show(Action aOnConfirmClick) {
    OnConfirmClick = std::move(aOnConfirmClick);
    Object().SetActive(true);
    // A step of 0 leaves the earlier choice as it is and only writes its label.
    OnAreaSelect(0);
    OnQualitySelect(0);
    OnStateSelect(0);
    ShowSelect(ApplyFilterItem);
}

void NetworkFilterScreen::OnAreaSelect(int aSelNum) {
    StepChoice(SelArea, aSelNum, AreaShowStr);
    LblArea->text = AreaShowStr[SelArea];
}

void NetworkFilterScreen::OnQualitySelect(int aSelNum) {
    StepChoice(SelQuality, aSelNum, QualityShowStr);
    LblQuality->text = QualityShowStr[SelQuality];
}

void NetworkFilterScreen::OnStateSelect(int aSelNum) {
    StepChoice(SelState, aSelNum, StateShowStr);
    LblState->text = StateShowStr[SelState];
}

void NetworkFilterScreen::OnConfirmButton() {
    // Stored before the action runs, so that the action already sees the new filter.
    NetworkScreen::Ins->filter = {.FilterAreaID = SelArea, .FilterQuality = SelQuality, .FilterState = SelState};
    OnConfirmClick();
    Object().SetActive(false);
}

void NetworkQuickMatchScreen::OnShow() {
    LobbyPanel::OnShow();
    OnAreaSelect(0);
    OnQualitySelect(0);
    SetBtnInteractable(ButtonAt(StartMatchItem), PhotonNetwork::IsReadyForRooms());
    ShowSelect(StartMatchItem);
}

void NetworkQuickMatchScreen::CustomMoveCursor(const MenuPress& press) {
    // Checked again on cursor handling, because readiness can change while the page is open.
    SetBtnInteractable(ButtonAt(StartMatchItem), PhotonNetwork::IsReadyForRooms());
    LobbyPanel::CustomMoveCursor(press);
}

void NetworkQuickMatchScreen::OnAreaSelect(int aSelNum) {
    StepChoice(SelArea, aSelNum, AreaShowStr);
    LblArea->text = AreaShowStr[SelArea];
}

void NetworkQuickMatchScreen::OnQualitySelect(int aSelNum) {
    StepChoice(SelQuality, aSelNum, QualityShowStr);
    LblQuality->text = QualityShowStr[SelQuality];
}

void NetworkQuickMatchScreen::OnStartMatch() {
    NetworkScreen& lobby = *NetworkScreen::Ins;
    lobby.filter = {.FilterAreaID = SelArea, .FilterQuality = SelQuality, .FilterState = RoomFilter::OpenOnly};
    lobby.StartSearchingGames({this, &NetworkQuickMatchScreen::JoinAnyFound});
}

// Runs when the search is done, by which time the player may have left the page; then nothing is
// joined.
void NetworkQuickMatchScreen::JoinAnyFound() {
    if (!IsVisible()) return;
    NetworkScreen& lobby = *NetworkScreen::Ins;
    // A copy, so that removing full rooms leaves the lobby's own list complete.
    std::vector<LobbyListData> rooms = lobby.lobbyList;
    std::erase_if(rooms, [](const LobbyListData& room) { return room.NowNum >= MaxRoomPlayers; });
    if (rooms.empty()) return lobby.SetScreenMode(NetworkScreenMode::YesNo);
    lobby.JoinRoom(rooms[Random::Shared().Range(0, Count(rooms))], NetworkScreenMode::QuickMatch);
}

void NetworkQuickMatchScreen::OnBack() { NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::Main); }

void NetworkYesNoScreen::OnShow() {
    LobbyPanel::OnShow();
    ShowSelect(0);
}

void NetworkYesNoScreen::OnYesButton() {
    // An action that was set replaces the lobby's behaviour entirely. Only without one does yes
    // open room creation, whose cancel leads back to the quick match.
    if (YesAction) return YesAction();
    NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::CreateRoom);
    NetworkScreen::Ins->networkCreateRoomScreen->SetCancelMode(NetworkScreenMode::QuickMatch);
}

void NetworkYesNoScreen::OnNoButton() {
    if (NoAction) return NoAction();
    NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::QuickMatch);
}
