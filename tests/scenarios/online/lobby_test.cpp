/*
 * Plays whole lobby sessions against a real server, with several players at once. In the tests on
 * the Lobby fixture, a function given to AddPlayer acts out one player, steering the screens
 * through its LobbyVisitor and reading its own NetworkScreen and NetworkMgr. Players run side by
 * side, so wherever order matters one calls Tell and another waits with Heard; a missing or
 * misspelt word leaves the other waiting. These tests end with Finish. The connection test at the
 * end does without the fixture and brings its own server and driver.
 */
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/game_time.h"
#include "core/subsystems.h"
#include "netcode/protocol/send_rev_message.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/rooms/photon_network.h"
#include "platform/store/store_client.h"
#include "platform/ui/text.h"
#include "server/server.h"
#include "support/online_fixture.h"

namespace {

using Mode = NetworkScreenMode;

class Lobby : public OnlineTest {};

NetworkMgr& Room() { return NetworkMgr::Ins(); }

// Leaves the player on the room list, where most of the tests begin; false as soon as one step
// fails.
bool OpenRoomList(LobbyVisitor& player) { return player.GoOnline() && player.Choose("OnlineMain/Items/Rooms"); }

// A missing object reads as empty text, so this can be polled before a screen is up. An object
// that is found must carry a Text.
std::string TextAt(const std::string& path) {
    const SceneObject* object = SceneObject::Find(path);
    return object ? object->Get<Text>()->text : "";
}

TEST_F(Lobby, ALockedRoomIsFoundByFilterAndOpenedOnlyByItsPasswordOnEveryDevice) {
    AddPlayer({Device::Keys}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(OpenRoomList(host) && host.Choose("RoomList/Items/Create"));
        // These two choices come back on the guests' side as "Europe" and "5".
        ASSERT_TRUE(host.Change("CreateRoom/Items/Area", 1) && host.Change("CreateRoom/Items/Rounds", 2));
        ASSERT_TRUE(host.Choose("CreateRoom/Items/Password") && host.Enter("NetworkScreen/Password", "Tg7"));
        ASSERT_TRUE(host.Choose("CreateRoom/Items/Create") && host.AwaitRoom(3));
        // Keeps the host in the room until both guests have read its facts.
        ASSERT_TRUE(Heard(host, "pad in") && Heard(host, "pointer in"));
    });
    for (const Device device : {Device::Pad, Device::Pointer}) {
        // The device is copied, so the function does not depend on the loop variable.
        AddPlayer({device}, [this, device](LobbyVisitor& guest) {
            ASSERT_TRUE(OpenRoomList(guest));
            ASSERT_TRUE(guest.Await("the room", [] { return !PhotonNetwork::GetRoomList().empty(); }));
            for (const std::size_t found : {0, 1}) {
                // The row keeps its place between the passes, so one step further each time gives
                // first the open rooms, none, and then the locked one.
                ASSERT_TRUE(guest.Choose("RoomList/Items/Filter") && guest.Change("Filter/Plate/Items/State", 1));
                ASSERT_TRUE(guest.Choose("Filter/Plate/Items/Apply"));
                EXPECT_EQ(NetworkScreen::Ins->lobbyList.size(), found) << "open rooms first, then locked ones";
            }

            // Differs from the real password only in the case of its first letter, and must be
            // refused.
            ASSERT_TRUE(guest.Choose("RoomList/Grid/Room0") && guest.Enter("NetworkScreen/Password", "tg7"));
            ASSERT_TRUE(guest.Acknowledge(NetworkMsg::WrongPassword));
            ASSERT_TRUE(guest.Enter("NetworkScreen/Password", "Tg7") && guest.AwaitRoom(3));
            EXPECT_EQ(TextAt("Room/Facts/Rounds/Value"), "5");
            EXPECT_EQ(TextAt("Room/Facts/Area/Value"), "Europe");
            Tell(device == Device::Pad ? "pad in" : "pointer in");
        });
    }
    Finish();
}

// Texts full of the menus' own keys: confirm, cancel, start and the four moves.
TEST_F(Lobby, EveryFieldTakesWhatIsTypedRightAfterItIsChosenByKeysAndByPad) {
    constexpr char Password[] = "tg7qwasd";
    AddPlayer({Device::Pad}, [&](LobbyVisitor& host) {
        ASSERT_TRUE(OpenRoomList(host));
        // The name that the guests search by, set before the room is created. Their "TigerQ" has
        // to find it, so a search ignores case and accepts a part of the name.
        NetworkScreen::Ins->SteamID = "tigerqwasd7";
        ASSERT_TRUE(host.Choose("RoomList/Items/Create") && host.Choose("CreateRoom/Items/Password"));
        ASSERT_TRUE(host.Enter("NetworkScreen/Password", Password) && host.Choose("CreateRoom/Items/Create"));
        ASSERT_TRUE(host.AwaitRoom(3));
    });
    for (const Device device : {Device::Keys, Device::Pad}) {
        AddPlayer({device}, [&](LobbyVisitor& guest) {
            ASSERT_TRUE(OpenRoomList(guest));
            ASSERT_TRUE(guest.Await("the room", [] { return !PhotonNetwork::GetRoomList().empty(); }));
            ASSERT_TRUE(guest.Choose("RoomList/Items/Search") && guest.Enter("NetworkScreen/Search", "TigerQ"));
            EXPECT_EQ(NetworkScreen::Ins->filter.FilterStreamID, "TigerQ");
            ASSERT_TRUE(guest.Await("the search", [] { return NetworkScreen::Ins->lobbyList.size() == 1; }));
            ASSERT_TRUE(guest.Choose("RoomList/Grid/Room0") && guest.Enter("NetworkScreen/Password", Password));
            ASSERT_TRUE(guest.AwaitRoom(3));
        });
    }
    Finish();
}

TEST_F(Lobby, TheServerRefusesAGuestWhoSkipsThePasswordCheck) {
    AddPlayer({}, [](LobbyVisitor& host) { ASSERT_TRUE(OpenRoomList(host) && host.CreateRoom("secret")); });
    AddPlayer({}, [](LobbyVisitor& guest) {
        ASSERT_TRUE(OpenRoomList(guest));
        ASSERT_TRUE(guest.Await("the room", [] { return !PhotonNetwork::GetRoomList().empty(); }));
        // Joins directly, past the page that asks for the password, and gives none. The refusal
        // therefore comes as JoinFailed and not as the WrongPassword that the page itself reports.
        NetworkScreen::Ins->JoinRoom({.MatchName = PhotonNetwork::GetRoomList()[0].name, .Area = 1}, Mode::Lobby);
        ASSERT_TRUE(guest.Acknowledge(NetworkMsg::JoinFailed) && guest.AwaitPage(Mode::Lobby));
    });
    Finish();
}

TEST_F(Lobby, QuickMatchOffersARoomToTheFirstPlayerAndFindsItForTheSecond) {
    AddPlayer({Device::Pointer}, [this](LobbyVisitor& first) {
        ASSERT_TRUE(first.GoOnline() && first.Choose("OnlineMain/Items/QuickMatch"));
        // With no room open, the search ends in a question, whose first answer leads to the page
        // for creating one.
        ASSERT_TRUE(first.Choose("QuickMatch/Items/Start") && first.Choose("NoRoomFound/Band/First"));
        ASSERT_TRUE(first.Choose("CreateRoom/Items/Create") && first.AwaitRoom(2));
        ASSERT_TRUE(Heard(first, "arrived") && first.Choose("Room/Items/Pass"));
        // Passing swaps the slots: this player is now 1, and the other one waits to see itself as
        // 0.
        EXPECT_EQ(Room().PlayerNum, 1);
        // The kick may go out only after the other player has seen its new slot, or it could be
        // gone before that check.
        ASSERT_TRUE(Heard(first, "moved up"));
        SendRevMessage::SendKick();
        // Leaving returns to the page that the room was entered from, here QuickMatch and not the
        // room list.
        ASSERT_TRUE(first.AwaitRoom(1) && first.Choose("Room/Items/Leave") && first.AwaitPage(Mode::QuickMatch));
    });
    AddPlayer({Device::Pad}, [this](LobbyVisitor& second) {
        ASSERT_TRUE(second.GoOnline() && second.Choose("OnlineMain/Items/QuickMatch"));
        // Starting before the room is listed would offer this player a room of its own instead of
        // a match.
        ASSERT_TRUE(second.Await("the room", [] { return !PhotonNetwork::GetRoomList().empty(); }));
        ASSERT_TRUE(second.Choose("QuickMatch/Items/Start") && second.AwaitRoom(2));
        Tell("arrived");
        ASSERT_TRUE(second.Await("the first slot", [] { return Room().PlayerNum == 0; }));
        Tell("moved up");
        ASSERT_TRUE(second.Acknowledge(NetworkMsg::KickedOut) && second.AwaitPage(Mode::QuickMatch));
    });
    Finish();
}

TEST_F(Lobby, ALockedRoomOutlivesItsHostAndKeepsItsPassword) {
    AddPlayer({}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(OpenRoomList(host) && host.CreateRoom("key") && Heard(host, "heir in"));
        // The host vanishes without leaving the room, so the others learn of it only through the
        // service.
        Die();
    });
    // Fits both guests: the heir makes two with the host, and the late one makes two with the
    // heir. That it is asked for the password again shows that the lock outlived the host.
    const auto join = [](LobbyVisitor& guest) {
        return guest.ChooseFirstRoom() && guest.Enter("NetworkScreen/Password", "key") && guest.AwaitRoom(2);
    };
    AddPlayer({.pace = 1}, [&](LobbyVisitor& heir) {
        ASSERT_TRUE(OpenRoomList(heir) && join(heir));
        Tell("heir in");
        // Back to one player means that the host's place has been given up; only then can the heir
        // have become host.
        ASSERT_TRUE(heir.AwaitRoom(1));
        EXPECT_TRUE(Room().IsActorHost());
        heir.game.RunSeconds(1);
        Tell("host gone");
    });
    AddPlayer({},
              [&](LobbyVisitor& late) { ASSERT_TRUE(OpenRoomList(late) && Heard(late, "host gone") && join(late)); });
    Finish();
}

TEST_F(Lobby, AKeptRoomCallsItsHostBackAndKeepsItsRules) {
    AddPlayer({Device::Pointer}, [this](LobbyVisitor& host) {
        // The Menu item goes to the main menu without giving up the room, which is what keeps it
        // open for a guest.
        ASSERT_TRUE(OpenRoomList(host) && host.CreateRoom() && host.Choose("Room/Items/Menu"));
        ASSERT_TRUE(host.AwaitMainMenu() && host.AwaitText("Waiting for player"));
        // Stands for a local game with other rules played meanwhile. The return has to bring back
        // the room's 3 rounds, which the guest sees too.
        Kordo::config->roundOptions.totalRounds = 7;
        Tell("kept");
        ASSERT_TRUE(host.AwaitText("Match Found"));
        // Start answers the "Match Found" notice with a question: the first answer goes back to
        // the room, the second gives it up.
        host.PressStart();
        ASSERT_TRUE(host.Choose("Question/Band/First") && host.AwaitRoom(2));
        EXPECT_EQ(Kordo::config->roundOptions.totalRounds, 3);
        EXPECT_FALSE(NetworkRoomManager::Ins().networkRoomStatusScreen);
    });
    AddPlayer({}, [this](LobbyVisitor& guest) {
        ASSERT_TRUE(OpenRoomList(guest) && Heard(guest, "kept") && guest.ChooseFirstRoom() && guest.AwaitRoom(2));
        EXPECT_EQ(TextAt("Room/Facts/Rounds/Value"), "3");
        EXPECT_EQ(Room().ReadyState[1], 0) << "the press that joined must not also declare ready";
    });
    Finish();
}

TEST_F(Lobby, AHostWhoSaysNoGivesTheKeptRoomToItsGuest) {
    AddPlayer({Device::Pad}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(OpenRoomList(host) && host.CreateRoom() && host.Choose("Room/Items/Menu") && host.AwaitMainMenu());
        Tell("kept");
        // Refuses only once the guest is inside, so there is somebody to inherit the room.
        ASSERT_TRUE(Heard(host, "arrived") && host.AwaitText("Match Found"));
        host.PressStart();
        ASSERT_TRUE(host.Choose("Question/Band/Second"));
        host.game.RunSeconds(1);
        EXPECT_TRUE(GameDriver::ShowsText("Match Cancel"));
        // After the refusal the host must be able to go online again, with nothing of the old room
        // in the way.
        ASSERT_TRUE(host.OpenLobby() && host.Await("the service", PhotonNetwork::IsReadyForRooms));
    });
    AddPlayer({}, [this](LobbyVisitor& guest) {
        ASSERT_TRUE(OpenRoomList(guest) && Heard(guest, "kept") && guest.ChooseFirstRoom() && guest.AwaitRoom(2));
        Tell("arrived");
        ASSERT_TRUE(guest.AwaitRoom(1));
        EXPECT_TRUE(Room().IsActorHost());
    });
    Finish();
}

TEST_F(Lobby, AnInvitationLeadsFromTheMainMenuIntoALockedRoomInAnotherRegion) {
    // The comma and the ampersand in the name are also the separators of the store's chat lines,
    // such as "RoomInfo,Real,Ash,1,0&", so the name has to survive that format.
    AddPlayer({.settings = {"store.enabled=true", "store.name=Ash, Oak & Elm"}, .pace = 1}, [this](LobbyVisitor& host) {
        ASSERT_TRUE(host.Await("the store", Store::IsConnected) && host.OpenLobby());
        // Only the host picks a server. The guest never does, yet has to end up in the region usw
        // through the invitation alone.
        ASSERT_TRUE(host.Change("SelectServer/Items/Server", 2) && host.Choose("SelectServer/Items/Connect"));
        ASSERT_TRUE(host.Choose("OnlineMain/Items/Rooms") && host.CreateRoom("a1"));
        // Invites twice: first while the guest is in the online screens and gets only a hint, then
        // once it is back in the main menu and can accept.
        ASSERT_TRUE(Heard(host, "busy") && host.Choose("Room/Items/Invite") && host.Choose("Content/Friend"));
        ASSERT_TRUE(Heard(host, "idle") && host.Choose("Content/Friend") && host.Choose("InviteDialog/Plate/Close"));
        ASSERT_TRUE(host.AwaitRoom(2));
        EXPECT_TRUE(SceneObject::Find("Fighter2/ImgHead")) << "the guest's avatar";
    });
    AddPlayer({Device::Pad, {"store.enabled=true"}, 1}, [this](LobbyVisitor& guest) {
        ASSERT_TRUE(guest.Await("the store", Store::IsConnected) && guest.OpenLobby());
        Tell("busy");
        ASSERT_TRUE(guest.AwaitText("Please accept the invitation in main menu."));
        ASSERT_TRUE(guest.Choose("SelectServer/Items/Back") && guest.AwaitMainMenu());
        Tell("idle");
        ASSERT_TRUE(guest.AwaitText("Ash, Oak & Elm invites you") && guest.Choose("InviteNotice/Band/First"));
        ASSERT_TRUE(guest.Enter("NetworkScreen/Password", "a1") && guest.AwaitRoom(2));
        EXPECT_EQ(PhotonNetwork::Region(), CloudRegionCode::usw);
    });
    Finish();
}

// Anyone whom the owner has invited may speak in its lobby, and a guest who took their word would follow them.
TEST_F(Lobby, AGuestHearsOnlyTheLobbysOwnerAndAnswersNobodyElse) {
    constexpr int LobbySize = 8;
    // Writes the entered lobby into the caller's variable, which must therefore outlive the
    // subscription.
    const auto enteredLobby = [](Store::LobbyId& lobby) {
        return Store::OnLobbyEntered.Subscribe([&lobby](Store::LobbyId entered) { lobby = entered; });
    };
    // Holds a reference, so it can be built while the id is still 0 and turns true later, when the
    // owner and both friends are inside.
    const auto isFull = [](const Store::LobbyId& lobby) {
        return [&lobby] { return lobby != 0 && Store::LobbyMembers(lobby).size() == 3; };
    };
    AddPlayer({.settings = {"store.enabled=true", "store.name=Ash"}}, [&, this](LobbyVisitor& owner) {
        // Invitations go out only when both friends are waiting in the main menu.
        ASSERT_TRUE(Heard(owner, "Elm is ready") && Heard(owner, "Mallory is ready"));
        ASSERT_TRUE(owner.Await("both friends", [] { return Store::IsConnected() && Store::Friends().size() == 2; }));
        Store::LobbyId lobby = 0;
        const SubscriptionId entering = enteredLobby(lobby);
        Store::CreateLobby(LobbySize);
        ASSERT_TRUE(owner.Await("the lobby", [&] { return lobby != 0; }));
        for (const Store::UserId user : Store::Friends()) Store::Invite(lobby, user);
        // The genuine line is held back until the guest has been checked, so whatever the guest
        // believed before that could come only from the forged one.
        ASSERT_TRUE(owner.Await("both guests", isFull(lobby)) && Heard(owner, "checked"));
        Store::SendLobbyChat(lobby, "RoomInfo,Real,Ash,1,0&");
        // Ends the subscription before the variable that it writes to goes out of scope.
        Store::OnLobbyEntered.Unsubscribe(entering);
    });
    AddPlayer({.settings = {"store.enabled=true", "store.name=Elm"}}, [&, this](LobbyVisitor& guest) {
        Store::LobbyId lobby = 0;
        const SubscriptionId entering = enteredLobby(lobby);
        bool isForgeryHeard = false;
        // Proves that the forged line did arrive; otherwise the check below would pass simply
        // because nothing had come.
        const SubscriptionId listening =
            Store::OnLobbyChat.Subscribe([&](Store::LobbyId, Store::UserId, const std::string& line) {
                isForgeryHeard = isForgeryHeard || line.starts_with("RoomInfo,Trap");
            });
        ASSERT_TRUE(guest.Await("the store", Store::IsConnected) && guest.AwaitMainMenu());
        Tell("Elm is ready");
        ASSERT_TRUE(guest.Await("all three", isFull(lobby)));
        Tell("all three");
        ASSERT_TRUE(guest.Await("the forged line", [&] { return isForgeryHeard; }));
        // Gives the controller time to act on the line, should it wrongly do so.
        guest.game.RunSeconds(2);
        EXPECT_FALSE(Kordo::_SteamLobbyController->DelayJoinRoomData);
        Tell("checked");
        ASSERT_TRUE(guest.AwaitText("Ash invites you"));
        EXPECT_EQ(Kordo::_SteamLobbyController->DelayJoinRoomData->matchName, "Real");
        Store::OnLobbyEntered.Unsubscribe(entering);
        Store::OnLobbyChat.Unsubscribe(listening);
    });
    AddPlayer({.settings = {"store.enabled=true", "store.name=Mallory"}}, [&, this](LobbyVisitor& stranger) {
        Store::LobbyId lobby = 0;
        const SubscriptionId entering = enteredLobby(lobby);
        std::vector<std::string> answeredBy;
        const SubscriptionId answers = Store::OnFriendChat.Subscribe(
            [&answeredBy](Store::UserId user, const std::string&) { answeredBy.push_back(Store::NameOf(user)); });
        ASSERT_TRUE(stranger.Await("the store", Store::IsConnected) && stranger.AwaitMainMenu());
        Tell("Mallory is ready");
        // Speaks only once the guest has seen the full lobby, so that the forged line cannot be
        // missed.
        ASSERT_TRUE(stranger.Await("all three", isFull(lobby)) && Heard(stranger, "all three"));
        Store::SendLobbyChat(lobby, "RoomInfo,Trap,Mallory,1,0&");
        Store::SendLobbyChat(lobby, "NotInMenu&");
        // The guest says this after its two seconds, so an answer from it would have been recorded
        // by now.
        ASSERT_TRUE(Heard(stranger, "checked"));
        // Exactly one answer, from Ash; a second one or one from Elm fails.
        EXPECT_THAT(answeredBy, testing::ElementsAre("Ash")) << "only the owner answers a guest";
        Store::OnLobbyEntered.Unsubscribe(entering);
        Store::OnFriendChat.Unsubscribe(answers);
    });
    Finish();
}

TEST_F(Lobby, AKilledServerIsReportedInARoomAndBehindTheMenuAndSoIsItsAbsence) {
    AddPlayer({Device::Pointer}, [this](LobbyVisitor& player) {
        ASSERT_TRUE(OpenRoomList(player) && player.CreateRoom());
        Tell("in a room");
        ASSERT_TRUE(player.Acknowledge(NetworkMsg::NetworkDisconnection) && player.AwaitMainMenu());
        // The lost connection must not leave the game paused.
        EXPECT_FALSE(Kordo::isPaused());

        // The server is still down, so a fresh attempt has to end in the same message and back in
        // the main menu.
        ASSERT_TRUE(player.OpenLobby() && player.Choose("SelectServer/Items/Connect"));
        ASSERT_TRUE(player.Acknowledge(NetworkMsg::NetworkDisconnection) && player.AwaitMainMenu());
    });
    AddPlayer({}, [this](LobbyVisitor& player) {
        ASSERT_TRUE(OpenRoomList(player) && player.CreateRoom() && player.Choose("Room/Items/Menu"));
        ASSERT_TRUE(player.AwaitMainMenu());
        Tell("behind the menu");
        ASSERT_TRUE(player.AwaitText("Disconnected"));
        EXPECT_FALSE(NetworkRoomManager::Ins().IsHaveRoom());
    });
    // The server may go down only when both players are in place. As an expectation and not an
    // assertion, a failure here still lets Finish run.
    EXPECT_TRUE(Heard("in a room") && Heard("behind the menu"));
    server.Process().Signal();
    Finish();
}

TEST_F(Lobby, ARefusalIsReportedOnceAndByItsOwnMessage) {
    const ServerProcess picky([](server::Options& options) {
        // With room for 0 players, the first one is already too many, and 99.0.0 makes the client
        // count as outdated.
        options.rules.maxPlayers = 0;
        options.rules.latestVersion = "99.0.0";
    });
    const auto expect = [](LobbyVisitor& player, const std::string& message) {
        ASSERT_TRUE(player.Choose("SelectServer/Items/Connect") && player.AwaitText(message));
        // A second report would have time to appear here; a single acknowledgement must then be
        // enough to reach the main menu.
        player.game.RunSeconds(1);
        ASSERT_TRUE(player.Acknowledge(message) && player.AwaitMainMenu());
    };
    AddPlayer({.settings = {picky.Setting()}}, [&](LobbyVisitor& player) {
        ASSERT_TRUE(player.OpenLobby());
        expect(player, NetworkMsg::PlayerFull);
    });
    // The same full server, but with the store on it is the outdated version that is reported.
    AddPlayer({.settings = {picky.Setting(), "store.enabled=true"}}, [&](LobbyVisitor& player) {
        ASSERT_TRUE(player.Await("the store", Store::IsConnected) && player.OpenLobby());
        expect(player, NetworkMsg::NeedUpdate);
    });
    AddPlayer({}, [&](LobbyVisitor& player) {
        ASSERT_TRUE(player.OpenLobby());
        // This way of hosting fetches no token.
        Kordo::config->networkOptions.photonHostingService = PhotonHostingService::PhotonCloud;
        // This player is on the fixture's ordinary server, so the refusal comes from the missing
        // token and not from the strict rules above.
        expect(player, NetworkMsg::AuthenticateFail);
    });
    Finish();
}

TEST(ConnectionTest, OpensManyConnectionsFromOneProcessAndCountsTheirRooms) {
    // Declared before the driver, so the server outlives the connections that the driver opens.
    const ServerProcess open([](server::Options& options) { options.rules.allowGuests = true; });
    GameDriver game({.settings = {"debug.scene=ConnectionTest", open.Setting()}, .pace = 2});
    const auto shows = [&game](const std::string& text) {
        // Compares the whole line, including the space at its end.
        return game.AwaitOthers([&text] { return TextAt("Canvas/Info") == text; }, 60);
    };
    ASSERT_TRUE(game.WaitFor("Menu/Count"));
    game.RunFrames(2);
    game.Click("Menu/Count");
    game.Type("3");
    game.Click("Menu/Connect");
    // The 3 typed above opens three connections, all of them outside a room at first. Creating
    // rooms then moves each into its own: 3 in rooms, 0 outside, 3 rooms.
    ASSERT_TRUE(shows("PlayersInRoomsCount:0 PlayersOnMasterCount:3 RoomsCount:0 "));
    game.RunSeconds(1);
    game.Click("Menu/CreateRooms");
    EXPECT_TRUE(shows("PlayersInRoomsCount:3 PlayersOnMasterCount:0 RoomsCount:3 "));
    game.Click("Menu/Disconnect");
    EXPECT_TRUE(shows("Disconnect"));
}

}  // namespace
