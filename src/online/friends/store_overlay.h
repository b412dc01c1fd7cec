/// What the store shows over the game: the dialog that invites a friend, and a friend's chat line.
#pragma once

#include "input/ui/kordo_screen.h"
#include "platform/store/store_client.h"

/// Lists everyone who is connected; a click on a name invites them to the lobby.
class StoreInviteDialog : public KordoScreen {
public:
    /// Switched off, and copied beside itself for each friend. It has the children "Label", "Avatar" and "Sent".
    Handle<SceneObject> row;
    /// Shown while the list is empty.
    Handle<SceneObject> nobody;
    KORDO_FIELDS_WITH_BASE(KordoScreen, row, nobody)

    /// Over the lobby screen, with which it goes. Null without one.
    static StoreInviteDialog* Open(Store::LobbyId lobby);
    void AddFriend(Store::UserId user, const std::string& name);
    void Close() { Object().Destroy(); }

    void OnFrame() override;

private:
    void ListFriends();

    Store::LobbyId lobby = 0;
    std::map<Store::UserId, Handle<SceneObject>> rows;
};

/// Shows the line for a few seconds, in place of the one before.
void ShowFriendChat(const std::string& name, const std::string& line);
