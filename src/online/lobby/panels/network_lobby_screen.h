/// The room list: pages of rooms in two columns, above a row of buttons.
#pragma once

#include <array>

#include "online/lobby/lobby_list_data.h"
#include "online/lobby/lobby_panel.h"
#include "platform/render/texture.h"

/// One place of the grid, found by its children's names.
class LobbyItemListData {
public:
    explicit LobbyItemListData(Button& row) : Btn(&row) {}

    /// Null for an empty place. `isReady` says whether a room can be joined at all.
    void Show(const LobbyListData* room, const Ref<Texture>& lock, bool isReady) const;

private:
    Button* Btn;
};

class NetworkLobbyScreen : public LobbyPanel {
public:
    /// Left, right, left and so on. Init puts them before the authored items, which are the bottom row.
    std::vector<Handle<Button>> BtnLobby;
    /// Open and locked.
    std::array<Ref<Texture>, 2> SprLock;
    /// Its authored text is a format: {0} is the page, {1} the number of pages.
    Handle<Text> LblPage;
    Handle<Button> BtnLeft, BtnRight;
    /// Names the search or the filter that the list is narrowed by.
    Handle<Text> LblFilter;
    KORDO_FIELDS_WITH_BASE(LobbyPanel, BtnLobby, SprLock, LblPage, BtnLeft, BtnRight, LblFilter)

    void Init() override;
    void OnShow() override;
    void CustomMoveCursor(const MenuPress& press) override;

    void OnRefreshButton(bool isClearFilter);
    void OnLobbyItemButton(int aIndex);
    void OnLobbyPageSelect(int aSelNum);
    void OnCreateRoomButton();
    void OnSearchButton();
    void OnFilterButton();
    void OnBackButton();

private:
    void Cancel() override { OnBackButton(); }
    int RoomsPerPage() const { return static_cast<int>(BtnLobby.size()); }
    /// Null where the current page has no room.
    const LobbyListData* RoomAt(int row) const;
    void UpdateList();
    void MoveInGrid(const MenuPress& press);
    void MoveInBottomRow(const MenuPress& press);

    std::vector<LobbyListData> FLobbyList;
    std::string FOrgLblPageText;
    /// From 1.
    int FNowPage = 1;
};
