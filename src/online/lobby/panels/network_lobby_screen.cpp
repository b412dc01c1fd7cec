/*
 * Shows the rooms that a search found, page by page in a grid of two columns, with a row of
 * buttons after it. A refresh empties the panel's list, starts a search and takes over the lobby's
 * result when that is done; `UpdateList` then redraws rows, labels and buttons together. Opening
 * the page clears the filter, while a name search or the filter panel refreshes with the filter
 * kept. The cursor sees one sequence of items, the rooms first and the buttons behind them.
 */
#include "online/lobby/panels/network_lobby_screen.h"

#include "online/lobby/lobby_texts.h"
#include "online/lobby/network_screen.h"
#include "online/lobby/panels/network_create_room_screen.h"
#include "online/lobby/panels/search_panels.h"
#include "online/lobby/text_entry_panel.h"
#include "platform/base/lists.h"
#include "platform/base/strings.h"
#include "platform/rooms/photon_network.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr int Columns = 2;

std::string Describe(const RoomFilter& filter) {
    // The other limits go unmentioned beside a name, since they have no effect then.
    if (!filter.FilterStreamID.empty()) return "“" + DisplayName(filter.FilterStreamID) + "”";
    std::vector<std::string> limits;
    if (filter.FilterAreaID != 0) limits.push_back(LobbyTexts::AreaShowStr[filter.FilterAreaID]);
    if (filter.FilterQuality != 0) limits.push_back(LobbyTexts::QualityShowStr[filter.FilterQuality]);
    if (filter.FilterState != 0) limits.push_back(LobbyTexts::StateShowStr[filter.FilterState]);
    return Join(limits, "  /  ");
}

}  // namespace

void LobbyItemListData::Show(const LobbyListData* room, const Ref<Texture>& lock, bool isReady) const {
    const auto child = [this](std::string_view path) { return Btn->Object().FindChild(path); };
    // A row has three states: no room shows `LblEmpty`, a room without a `MatchName` shows
    // `LblPlaying` and cannot be pressed, and a room with one shows its details. The details are
    // filled in only for the last state, as `room` may be null in the others.
    const bool isListed = room && !room->MatchName.empty();
    for (const char* name : {"LblSteamID", "LblArea", "ImgQuality", "ImgLock", "PNum"})
        child(name)->SetActive(isListed);
    child("LblEmpty")->SetActive(!room);
    child("LblPlaying")->SetActive(room && !isListed);
    LobbyPanel::SetBtnInteractable(Btn, isReady && isListed);
    if (!isListed) return;

    child("LblSteamID")->Get<Text>()->text = DisplayName(room->StreamID);
    child("LblArea")->Get<Text>()->text = LobbyTexts::AreaShowStr[room->Area];
    child("PNum/LblNowNum")->Get<Text>()->text = std::to_string(room->NowNum);
    child("ImgQuality")->Get<Image>()->sprite = NetworkScreen::Ins->SprQuality[room->Quality];
    child("ImgLock")->Get<Image>()->sprite = lock;
}

void NetworkLobbyScreen::Init() {
    // Kept because `UpdateList` overwrites the label, and with it the places marked {0} and {1}.
    FOrgLblPageText = LblPage->text;
    for (int row = 0; row < RoomsPerPage(); ++row) {
        BtnLobby[row]->onClick.Subscribe(this, [this, row] { OnLobbyItemButton(row); });
        // Inserting at `row` keeps the rooms in order ahead of the items already there: two rows
        // before A and B give row 0, row 1, A, B. The cursor code and the loop over the buttons in
        // `UpdateList` count on this order.
        SelectItem.insert(SelectItem.begin() + row, &BtnLobby[row]->Object());
    }
    InitSelect();
}

void NetworkLobbyScreen::OnShow() {
    LobbyPanel::OnShow();
    ShowSelect(0);
    OnRefreshButton(true);
}

void NetworkLobbyScreen::OnRefreshButton(bool isClearFilter) {
    NetworkScreen& lobby = *NetworkScreen::Ins;
    if (isClearFilter) lobby.ClearFilter();
    FLobbyList.clear();
    // Drawing the emptied list clears the old rows during the search, and also returns to page 1,
    // the only page an empty list has.
    UpdateList();
    const auto showFound = [this] {
        FLobbyList = NetworkScreen::Ins->lobbyList;
        UpdateList();
    };
    lobby.StartSearchingGames({this, showFound});
}

const LobbyListData* NetworkLobbyScreen::RoomAt(int row) const {
    // Pages count from 1: with 8 rooms a page, row 3 of page 2 is room 11. Rows past the end give
    // null. The pointer leads into `FLobbyList`, so it must not be kept across a refresh.
    const int index = row + RoomsPerPage() * (FNowPage - 1);
    return HasIndex(FLobbyList, index) ? &FLobbyList[index] : nullptr;
}

void NetworkLobbyScreen::UpdateList() {
    // Rounds up, with at least one page: at 8 rooms a page, 0 and 8 rooms give 1 page, and 9 give
    // 2.
    const int pageCount = std::max(0, Count(FLobbyList) - 1) / RoomsPerPage() + 1;
    FNowPage = Math::Clamp(FNowPage, 1, pageCount);
    LblPage->text =
        ReplaceAll(ReplaceAll(FOrgLblPageText, "{0}", std::to_string(FNowPage)), "{1}", std::to_string(pageCount));
    LblFilter->text = Describe(NetworkScreen::Ins->filter);
    SetBtnInteractable(BtnLeft, FNowPage > 1);
    SetBtnInteractable(BtnRight, FNowPage < pageCount);

    const bool isReady = PhotonNetwork::IsReadyForRooms();
    for (int row = 0; row < RoomsPerPage(); ++row) {
        const LobbyListData* room = RoomAt(row);
        LobbyItemListData(*BtnLobby[row]).Show(room, SprLock[room && room->IsLock], isReady);
    }
    // The last item is spared, so that it can be used even when the service is not ready.
    for (int item = RoomsPerPage(); item < Count(SelectItem) - 1; ++item) SetBtnInteractable(ButtonAt(item), isReady);
}

void NetworkLobbyScreen::OnLobbyItemButton(int aIndex) {
    const LobbyListData* room = RoomAt(aIndex);
    if (room && !room->MatchName.empty()) NetworkScreen::Ins->JoinListedRoom(*room);
}

void NetworkLobbyScreen::OnLobbyPageSelect(int aSelNum) {
    // May step outside the range, as `UpdateList` limits it: a step of -1 from page 1 gives 0 and
    // ends at 1 again.
    FNowPage += aSelNum;
    UpdateList();
    NetworkScreen::PlayMoveAudio();
}

void NetworkLobbyScreen::OnCreateRoomButton() {
    NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::CreateRoom);
    NetworkScreen::Ins->networkCreateRoomScreen->SetCancelMode(NetworkScreenMode::Lobby);
}

void NetworkLobbyScreen::OnSearchButton() {
    NetworkScreen::Ins->networkSearchRoomScreen->Show([this](const std::string& text) {
        // Replaces the whole filter, so limits on area, quality and state set earlier are dropped.
        NetworkScreen::Ins->filter = {.FilterStreamID = text};
        OnRefreshButton(false);
    });
}

void NetworkLobbyScreen::OnFilterButton() {
    NetworkScreen::Ins->networkFilterScreen->Show({this, [this] { OnRefreshButton(false); }});
}

void NetworkLobbyScreen::OnBackButton() { NetworkScreen::Ins->SetScreenMode(NetworkScreenMode::Main); }

void NetworkLobbyScreen::CustomMoveCursor(const MenuPress& press) {
    if (SelectIndex < RoomsPerPage()) {
        MoveInGrid(press);
    } else {
        MoveInBottomRow(press);
    }
    SelectUIAction(0, press);
}

void NetworkLobbyScreen::MoveInGrid(const MenuPress& press) {
    // Up from the first row leads to the buttons, even when a press to the side comes with it.
    if (press.vertical > 0 && SelectIndex < Columns) return MoveSelect(RoomsPerPage());
    const int column = SelectIndex % Columns + press.horizontal;
    const int target = SelectIndex + press.horizontal - Columns * press.vertical;
    // A step sideways out of the grid turns the page and leaves the selection where it is: right
    // from item 1 would be column 2. Any upward or downward part of the press is then ignored.
    if (column < 0 || column >= Columns) {
        OnLobbyPageSelect(press.horizontal);
    } else {
        // Down adds a row, so item 2 leads to item 4. Past the last row the first button is
        // selected: with 8 rooms, down from item 6 gives 8.
        MoveSelect(target >= 0 && target < RoomsPerPage() ? target : RoomsPerPage());
    }
}

void NetworkLobbyScreen::MoveInBottomRow(const MenuPress& press) {
    const int first = RoomsPerPage();
    const int buttons = Count(SelectItem) - first;
    if (press.vertical != 0) {
        // Up leads to the first room of the last row, item 6 of 8, and down wraps round to the
        // first room.
        MoveSelect(press.vertical > 0 ? first - Columns : 0);
    } else {
        // Adding `buttons` keeps the remainder from going negative: left from the first of four
        // gives (0 - 1 + 4) % 4 = 3, the last.
        MoveSelect(first + (SelectIndex - first + press.horizontal + buttons) % buttons);
    }
}
