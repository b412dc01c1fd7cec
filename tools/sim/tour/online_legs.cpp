/*
 * Walks the online screens against a server process of its own, with no other players present. The
 * rooms, participants, friends and invitation are made up and handed straight to the objects that
 * would otherwise get them from the network. One walk searches for rooms and looks at the
 * messages; the other opens a room, fills it and gets invited. The server is made before the
 * launch, which needs its setting, and it lives until the walk returns. A step that the rest
 * depends on ends the walk when it fails.
 */
#include "online/disconnect_handling.h"
#include "online/friends/steam_lobby_controller.h"
#include "online/friends/store_overlay.h"
#include "online/network_mgr.h"
#include "online/network_msg.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/base/lists.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "sim/online/lobby_visitor.h"
#include "sim/server_process.h"
#include "sim/tour/legs.h"
namespace {

// The names differ in width and script, from two characters to a long run of W, to try the layout
// at its extremes. SeatStrangers takes them from the front, so its count can be 10 at most.
constexpr const char* Strangers[] = {"Iron Lotus", "kdx204",  "月下の狼",  "Marrow", "a7", "WWWWWWWWWWWWWWWWWWWWWWWW",
                                     "불꽃주먹",   "tovi512", "Old Crane", "mb77"};
constexpr double Pace = 3;

void Shoot(Tour& tour, GameDriver& game, const std::string& name) {
    game.RunSeconds(0.6);
    tour.Shoot("online_" + name);
}

/// Answers the list's search with made-up rooms.
void ListStrangers() {
    std::vector<MatchInformation> matches;
    for (int i = 0; i < Count(Strangers); ++i) {
        MatchInformation& match = matches.emplace_back();
        match.matchName = RandomRoomName();
        // The product is taken first, then the remainder, so the count stays between 1 and
        // MaxRoomPlayers.
        match.currentPlayers = 1 + i * 3 % MaxRoomPlayers;
        // The remainders keep the area from 1 to LastArea and the quality from BestQuality down to
        // 1. Rooms 1, 4 and 7 are locked, and WalkSearching picks Room1 to get to the password
        // box.
        const LobbyListData room{.StreamID = Strangers[i],
                                 .Area = 1 + i % LastArea,
                                 .Quality = BestQuality - i % BestQuality,
                                 .IsLock = i % 3 == 1};
        match.PropertiesForLobby = PublishRoom(room).customProperties;
    }
    // The click starts a search, and the made-up answer follows before any frame is run here, so
    // that the list takes it as the result.
    SceneObject::Find("RoomList/Items/Refresh")->Get<Button>()->Click();
    NetworkScreen::Ins->OnMatchesDiscovered(matches);
}

/// Fills the room state with made-up participants.
void SeatStrangers(int count) {
    constexpr int FirstActor = 100;
    for (int i = 0; i < count; ++i) {
        // The number is added before its name. Six strangers become actors 100 to 105, and the
        // time in the room is started once all are in.
        NetworkMgr::Ins().AddActorPlayer(FirstActor + i);
        NetworkMgr::Ins().AddActorName(FirstActor + i, Strangers[i], {});
    }
    NetworkMgr::Ins().InitStayInRoomTime();
}

void WalkSearching(Tour& tour) {
    const ServerProcess server;
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu", server.Setting()}, .pace = Pace});
    LobbyVisitor player(game);
    if (!player.OpenLobby()) return;
    player.Change("SelectServer/Items/Server", 4);
    Shoot(tour, game, "region");
    player.Choose("SelectServer/Items/Connect");
    // The main online page is there only after the connection, so the picture has to wait for it.
    player.Await("the service", [] { return SceneObject::Find("Status/Connected") != nullptr; });
    Shoot(tour, game, "main");

    player.Choose("OnlineMain/Items/QuickMatch");
    Shoot(tour, game, "quick_match");
    player.Choose("QuickMatch/Items/Start");
    Shoot(tour, game, "no_room_found");
    player.Choose("NoRoomFound/Band/Second");
    player.Choose("QuickMatch/Items/Back");

    if (!player.Choose("OnlineMain/Items/Rooms")) return;
    Shoot(tour, game, "no_rooms");
    // The empty list is shot first, because the made-up rooms stay in it for the steps that
    // follow.
    ListStrangers();
    Shoot(tour, game, "rooms");
    player.Choose("RoomList/Items/Filter");
    Shoot(tour, game, "filter");
    player.Choose("Filter/Plate/Items/Cancel");
    player.Choose("RoomList/Items/Search");
    Shoot(tour, game, "search");
    player.Choose("Search/Plate/Cancel");

    player.Choose("RoomList/Grid/Room1");
    player.Choose("Password/Plate/Keys/Key_k");
    Shoot(tour, game, "password");
    player.Choose("Password/Plate/Confirm");
    Shoot(tour, game, "message");
    using namespace NetworkMsg;
    for (const std::string& text : {JoinFailed, CreateRoomFailed, Player2Offline, NetworkMsg::NetworkDisconnection,
                                    KickedOut, PlayerExit, NotConnect, NotLoginSteam, NeedUpdate, PlayerFull,
                                    AuthenticateFail, FightEnd, WaitFightSelect, Player1Offline}) {
        NetworkScreen::Ins->ShowMessage(text, nullptr, MessageMode::NoButton);
        // The frames let the box lay out its text before it is searched for faults. Each message
        // replaces the one before, so the picture below shows the last, Player1Offline.
        game.RunFrames();
        tour.Expect(FindTextFaults().empty(), "the box can show: " + text);
    }
    Shoot(tour, game, "notice");
}

void WalkHosting(Tour& tour) {
    const ServerProcess server;
    GameDriver& game =
        tour.Launch({.settings = {"debug.start=menu", server.Setting(), "store.enabled=true", "store.name=Red Heron"},
                     .pace = Pace});
    LobbyVisitor player(game);
    if (!player.GoOnline() || !player.Choose("OnlineMain/Items/Rooms")) return;
    player.Choose("RoomList/Items/Create");
    Shoot(tour, game, "create_room");
    player.Choose("CreateRoom/Items/Create");
    if (!player.AwaitRoom(1)) return;
    Shoot(tour, game, "room_alone");

    StoreInviteDialog* dialog = StoreInviteDialog::Open(1);
    // The friends get the numbers 1 to 3, with the first three strangers' names.
    for (int i = 0; i < 3; ++i) dialog->AddFriend(i + 1, Strangers[i]);
    player.Choose("Content/Friend");
    ShowFriendChat(Strangers[0], "Please accept the invitation in main menu.");
    Shoot(tour, game, "invite_dialog");
    player.Choose("InviteDialog/Plate/Close");

    player.Choose("Room/Items/Menu");
    if (!player.AwaitMainMenu()) return;
    Shoot(tour, game, "kept_room");
    // The strangers come in while the player is in the main menu with the room kept open, so the
    // news of a match shows there and Start leads back to the room.
    SeatStrangers(6);
    NetworkRoomManager::Ins().SetJoinPlayerInfo(1, Strangers[0], {});
    Shoot(tour, game, "match_found");
    player.PressStart();
    Shoot(tour, game, "back_to_room");
    player.Choose("Question/Band/First");
    // Seven are the host and the six strangers seated above.
    if (!player.AwaitRoom(7)) return;
    NetworkScreen::Ins->RevReady(1);
    NetworkScreen::Ins->SetQualityTime(1, 0.27f);
    game.RunSeconds(5);
    Shoot(tour, game, "room_full");
    NetworkScreen::Ins->networkRoomScreen->ShowWaitPlayerSelect();
    Shoot(tour, game, "room_watching");

    NetworkScreen::Ins->GoBack();
    // The invitation is put where the main menu looks for one that is waiting, so no second client
    // has to send it. GoBack comes first, as the notice shows in the menu and not in the room.
    Kordo::GetSteamLobbyController()->DelayJoinRoomData = {"room", Strangers[0], 1, 0};
    tour.Expect(game.WaitFor("InviteNotice"), "an invitation shows in the main menu");
    Shoot(tour, game, "invitation");
}

}  // namespace

void AddOnlineLegs(TourLegList& legs) {
    legs.push_back({"online_searching", WalkSearching});
    legs.push_back({"online_hosting", WalkHosting});
}
