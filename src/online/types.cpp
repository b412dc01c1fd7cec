/*
 * Enters the online screens and their handlers in the type table, under the names by which content
 * finds them, and then connects the online code to the message dispatch and to the watched match.
 * Each component is added first and its operations after it. The compiler checks the member
 * pointers but not the strings, so a misspelt name shows up only when content asks for it.
 */
#include "online/types.h"

#include "core/watched_match.h"
#include "input/ui/button_menu.h"
#include "online/friends/default_steam_invite_notice_ui.h"
#include "online/friends/store_overlay.h"
#include "online/kept_standing.h"
#include "online/lobby/network_screen.h"
#include "online/lobby/panels/entry_panels.h"
#include "online/lobby/panels/network_create_room_screen.h"
#include "online/lobby/panels/network_lobby_screen.h"
#include "online/lobby/panels/network_message_screen.h"
#include "online/lobby/panels/network_room_status_screen.h"
#include "online/lobby/panels/search_panels.h"
#include "online/lobby/text_entry_panel.h"
#include "online/photon_manager_screen.h"
#include "online/protocol/room_readers.h"
#include "platform/content/type_table.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace {

// The screens a player moves through, from the choice of server to the room. When a C++ method is
// renamed only the pointer should change; the string has to stay, or the content that uses it must
// change as well.
void RegisterPages(TypeTable& types) {
    types.AddComponent<NetworkScreen>("NetworkScreen");
    // Registered without operations, so content can place it but has no handler of it to call by
    // name.
    types.AddComponent<RegionMap>("RegionMap");
    types.AddComponent<NetworkSelectServerScreen>("NetworkSelectServerScreen");
    types.AddOperation("OnServerSelect", &NetworkSelectServerScreen::OnServerSelect);
    types.AddOperation("OnConfirm", &NetworkSelectServerScreen::OnConfirm);
    // The same operation name returns below for other screens, each time with a pointer to a
    // different class. A name therefore identifies a handler only together with its class.
    types.AddOperation("OnBack", &NetworkSelectServerScreen::OnBack);

    types.AddComponent<NetworkMainScreen>("NetworkMainScreen");
    types.AddOperation("OnQuickMatch", &NetworkMainScreen::OnQuickMatch);
    types.AddOperation("OnLobby", &NetworkMainScreen::OnLobby);
    types.AddOperation("OnBack", &NetworkMainScreen::OnBack);

    types.AddComponent<NetworkQuickMatchScreen>("NetworkQuickMatchScreen");
    // The area and quality handlers share their names with those of the filter screen in
    // RegisterOverlays, and the area handler also with the screen that creates a room. Changing
    // one of these strings leaves the others as they are.
    types.AddOperation("OnAreaSelect", &NetworkQuickMatchScreen::OnAreaSelect);
    types.AddOperation("OnQualitySelect", &NetworkQuickMatchScreen::OnQualitySelect);
    types.AddOperation("OnStartMatch", &NetworkQuickMatchScreen::OnStartMatch);
    types.AddOperation("OnBack", &NetworkQuickMatchScreen::OnBack);

    types.AddComponent<NetworkYesNoScreen>("NetworkYesNoScreen");
    types.AddOperation("OnYesButton", &NetworkYesNoScreen::OnYesButton);
    types.AddOperation("OnNoButton", &NetworkYesNoScreen::OnNoButton);

    types.AddComponent<NetworkLobbyScreen>("NetworkLobbyScreen");
    types.AddOperation("OnRefreshButton", &NetworkLobbyScreen::OnRefreshButton);
    types.AddOperation("OnLobbyPageSelect", &NetworkLobbyScreen::OnLobbyPageSelect);
    types.AddOperation("OnCreateRoomButton", &NetworkLobbyScreen::OnCreateRoomButton);
    types.AddOperation("OnSearchButton", &NetworkLobbyScreen::OnSearchButton);
    types.AddOperation("OnFilterButton", &NetworkLobbyScreen::OnFilterButton);
    types.AddOperation("OnBackButton", &NetworkLobbyScreen::OnBackButton);

    types.AddComponent<NetworkCreateRoomScreen>("NetworkCreateRoomScreen");
    types.AddOperation("OnAreaSelect", &NetworkCreateRoomScreen::OnAreaSelect);
    types.AddOperation("OnRoundSelect", &NetworkCreateRoomScreen::OnRoundSelect);
    types.AddOperation("OnTimeSelect", &NetworkCreateRoomScreen::OnTimeSelect);
    types.AddOperation("OnRuleSelect", &NetworkCreateRoomScreen::OnRuleSelect);
    types.AddOperation("OnPasswordButton", &NetworkCreateRoomScreen::OnPasswordButton);
    types.AddOperation("OnCreateButton", &NetworkCreateRoomScreen::OnCreateButton);
    types.AddOperation("OnCancelButton", &NetworkCreateRoomScreen::OnCancelButton);

    // This is the page that spectator_readers.cpp gets from RoomPage to show that the players are
    // still selecting.
    types.AddComponent<NetworkRoomScreen>("NetworkRoomScreen");
    types.AddOperation("OnReady", &NetworkRoomScreen::OnReady);
    types.AddOperation("OnInvite", &NetworkRoomScreen::OnInvite);
    types.AddOperation("OnKick", &NetworkRoomScreen::OnKick);
    types.AddOperation("DoMainMenu", &NetworkRoomScreen::DoMainMenu);
    types.AddOperation("OnLeave", &NetworkRoomScreen::OnLeave);
}

// The panels, dialogs and notices, along with PhotonManagerScreen. The split from RegisterPages
// only groups the entries: both functions fill the same table, and RegisterOnlineTypes calls them
// one after the other.
void RegisterOverlays(TypeTable& types) {
    types.AddComponent<NetworkFilterScreen>("NetworkFilterScreen");
    types.AddOperation("OnAreaSelect", &NetworkFilterScreen::OnAreaSelect);
    types.AddOperation("OnQualitySelect", &NetworkFilterScreen::OnQualitySelect);
    types.AddOperation("OnStateSelect", &NetworkFilterScreen::OnStateSelect);
    types.AddOperation("OnConfirmButton", &NetworkFilterScreen::OnConfirmButton);
    types.AddOperation("OnCancelButton", &NetworkFilterScreen::OnCancelButton);

    types.AddComponent<NetworkPasswordScreen>("NetworkPasswordScreen");
    types.AddComponent<NetworkSearchRoomScreen>("NetworkSearchRoomScreen");
    // The five handlers of text entry are entered once, as members of TextEntryPanel and not of
    // the password or search screen. A change to one of them there reaches whatever uses these
    // entries.
    types.AddOperation("OnConfirmButton", &TextEntryPanel::OnConfirmButton);
    types.AddOperation("OnCancelButton", &TextEntryPanel::OnCancelButton);
    types.AddOperation("OnShiftKey", &TextEntryPanel::OnShiftKey);
    types.AddOperation("OnDeleteKey", &TextEntryPanel::OnDeleteKey);
    types.AddOperation("OnClearKey", &TextEntryPanel::OnClearKey);

    types.AddComponent<NetworkMessageScreen>("NetworkMessageScreen");
    // The button and the confirm key have separate entries, so content has to bind both.
    types.AddOperation("OnOK", &NetworkMessageScreen::OnOK);
    types.AddOperation("OnConfirmKey", &NetworkMessageScreen::OnConfirmKey);

    types.AddComponent<NetworkRoomStatusScreen>("NetworkRoomStatusScreen");
    types.AddOperation("OpenQuestion", &NetworkRoomStatusScreen::OpenQuestion);

    types.AddComponent<DefaultSteamInviteNoticeUI>("DefaultSteamInviteNoticeUI");
    types.AddOperation("DoConnectGameLobby", &DefaultSteamInviteNoticeUI::DoConnectGameLobby);
    types.AddOperation("CancelInvite", &DefaultSteamInviteNoticeUI::CancelInvite);

    types.AddComponent<StoreInviteDialog>("StoreInviteDialog");
    types.AddOperation("Close", &StoreInviteDialog::Close);

    types.AddComponent<PhotonManagerScreen>("PhotonManagerScreen");
    types.AddOperation("OnConnect", &PhotonManagerScreen::OnConnect);
    types.AddOperation("OnCreateRoom", &PhotonManagerScreen::OnCreateRoom);
    types.AddOperation("OnLeaveRoom", &PhotonManagerScreen::OnLeaveRoom);
    types.AddOperation("OnDisconnect", &PhotonManagerScreen::OnDisconnect);
}

}  // namespace

void RegisterOnlineTypes(TypeTable& types) {
    RegisterPages(types);
    RegisterOverlays(types);
    // From here on nothing goes into the table. Until this call the dispatch lacks the readers
    // declared in room_readers.h, so it has to come before any room message is handled.
    SendRevMessage::InstallRoomReaders();
    // Hands what the online side provides to the core, whose own header does not have to name the
    // room for it.
    Kordo::InstallWatchedMatch(Kordo::RoomKeptStanding());
}
