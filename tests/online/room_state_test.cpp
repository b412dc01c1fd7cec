/*
 * Follows one peer's view of a room as others arrive, leave, stay unready or send lists, and what
 * the status overlay shows of it. The tests post events to the fake room, let the game run a step
 * or some seconds, and then look at the room's state and at the kinds of messages sent in answer.
 * The order matters: events that were only posted have not changed the room yet.
 */
#include "core/overlay.h"
#include "core/subsystems.h"
#include "online/lobby/panels/network_room_status_screen.h"
#include "online/lobby/panels/search_panels.h"
#include "online/network_room_manager.h"
#include "online/online_operations.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "screens/flow/process_control_config.h"
#include "support/room_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomStateTest : public RoomTest {
protected:
    // Replaces the base fixture's SetUp without calling it, so the game is started here. The fake
    // room may be installed only after these seconds, or the menu would end its connection.
    void SetUp() override {
        game.emplace(DriverOptions{.settings = {"debug.start=menu"}});
        // The main menu ends any connection as it opens.
        game->RunSeconds(3);
    }

    /// The kept room's overlay, shown on the canvas and known to the room's keeper.
    static NetworkRoomStatusScreen* ShowOverlay() {
        const KordoScreen* original = Kordo::processControlConfig->networkRoomStatusScreen;
        // The cast gives null if the template is of another class, which the tests check before
        // they go on.
        auto* overlay = dynamic_cast<NetworkRoomStatusScreen*>(Instantiate(original, &Kordo::canvas->Object()));
        if (!overlay) return nullptr;
        overlay->OnShow();
        // Without this the keeper would not pass a player's arrival on to the overlay.
        NetworkRoomManager::Ins().networkRoomStatusScreen = overlay;
        return overlay;
    }
};

TEST_F(RoomStateTest, TheFirstActorGreetsANewcomerInTheNextStep) {
    service = &FakeRoom::Install(First);
    service->Create();
    service->Arrive(Second);
    // Still empty: the arrival is taken up by the step, not by the call.
    EXPECT_THAT(Room().ActorList, IsEmpty());
    Step();
    EXPECT_THAT(Room().ActorList, ElementsAre(First, Second));
    EXPECT_TRUE(Room().IsActorHost());
    EXPECT_THAT(TakeSentKinds(), ElementsAre(65, 56, 67, 58));
}

TEST_F(RoomStateTest, AJoinerKeepsWhoCameAfterItAndTakesOnlyOneListFromAStranger) {
    service = &FakeRoom::Install(Second);
    service->Join();
    service->Arrive(Watcher);
    Step();
    service->Receive(Watcher, {67, 9, 0, 0, 0, 0, 1, 9, 0, 0, 0});
    // Host 5, a name of no letters, then two actors, 5 and 7. Watcher is missing from this list,
    // yet it came after the joiner and so is kept behind them.
    service->Receive(First, {67, 5, 0, 0, 0, 0, 2, 5, 0, 0, 0, 7, 0, 0, 0});
    // By now a list has been taken, so this one, which names 13 as the host, must change nothing.
    service->Receive(Stranger, {67, 13, 0, 0, 0, 0, 2, 13, 0, 0, 0, 7, 0, 0, 0});
    EXPECT_THAT(Room().ActorList, ElementsAre(First, Second, Watcher));
    EXPECT_EQ(Room().ActorHostID, First);
    EXPECT_EQ(Room().PlayerNum, 1);
}

TEST_F(RoomStateTest, WhenTheHostLeavesTheNextInLineTakesOver) {
    Seat(Second);
    Room().ReadyState = {1, 1};
    // A spectator's leaving neither resets who is ready nor makes this peer send anything, as it
    // is not the host.
    service->Leave(OtherWatcher);
    Step();
    EXPECT_THAT(Room().ReadyState, ElementsAre(1, 1));
    EXPECT_THAT(TakeSentKinds(), IsEmpty());

    service->Leave(First);
    Step();
    EXPECT_TRUE(Room().IsActorHost());
    // With a fighter gone, both must declare themselves ready again.
    EXPECT_THAT(Room().ReadyState, ElementsAre(0, 0));
    EXPECT_THAT(TakeSentKinds(), ElementsAre(76, 67, 58));
}

TEST_F(RoomStateTest, AFighterWhoIsNotReadyInTimeLosesItsSlot) {
    Seat(First);
    Room().ReadyState = {1, 0};
    // The limit lies between 29 and 31 seconds. The late fighter is not thrown out but goes to the
    // end of the list, behind the spectators, and Watcher moves up into its slot.
    game->RunSeconds(29);
    EXPECT_EQ(Room().GetActorPlayerNum(Second), 1);
    game->RunSeconds(2);
    EXPECT_THAT(Room().ActorList, ElementsAre(First, Watcher, OtherWatcher, Second));
    EXPECT_THAT(TakeSentKinds(), ElementsAre(67));
}

TEST_F(RoomStateTest, TheCountedLimitEndsItsOwnConnectionAndNoLaterOne) {
    Seat(First);
    Kordo::SetCountDisconnect(2);
    game->RunSeconds(1.9);
    EXPECT_TRUE(Kordo::isConnecting());
    game->RunSeconds(0.2);
    EXPECT_FALSE(Kordo::isConnecting());

    // The second count is still running when its connection ends. It must end with it: three
    // seconds later it would otherwise cut the new connection.
    Seat(First);
    Kordo::SetCountDisconnect(2);
    Kordo::DisconnectOnline();
    Seat(First);
    game->RunSeconds(3);
    EXPECT_TRUE(Kordo::isConnecting());
}

TEST_F(RoomStateTest, OnlyTheFirstArrivalChangesWhatTheKeptRoomSays) {
    using enum NetworkRoomShowState;
    NetworkRoomStatusScreen* overlay = ShowOverlay();
    ASSERT_TRUE(overlay);
    NetworkRoomManager& keeper = NetworkRoomManager::Ins();

    overlay->SetState(WaitingForPlayer);
    // Slot 1 is the other fighter, and the slots from 2 on are spectators.
    keeper.SetJoinPlayerInfo(1, "Oak", {});
    EXPECT_EQ(overlay->State(), MatchFound);
    ASSERT_TRUE(overlay->OpenQuestion());
    // Say a spectator comes in while the host is being asked: the question must stay.
    keeper.SetJoinPlayerInfo(2, "Elm", {});
    EXPECT_EQ(overlay->State(), YesNo);
    EXPECT_TRUE(overlay->networkYesNoScreen->IsVisible());
    overlay->SetState(MatchCancel);
    keeper.SetJoinPlayerInfo(1, "Oak", {});
    EXPECT_EQ(overlay->State(), MatchCancel) << "an ended room is not found again";
}

TEST_F(RoomStateTest, AStateWithoutARowShowsAnEmptyClearTextInFrontAndEndsNothing) {
    using enum NetworkRoomShowState;
    NetworkRoomStatusScreen* overlay = ShowOverlay();
    ASSERT_TRUE(overlay);
    const Text& status = *overlay->LblStatusMsg;
    // MatchFound has a row and serves as the contrast; 7 and None have none.
    for (const NetworkRoomShowState state : {MatchFound, static_cast<NetworkRoomShowState>(7), None}) {
        overlay->SetState(WaitingForPlayer);
        // Added after the overlay and so in front of it, which lets the check below show that
        // SetState brings the overlay forward.
        const SceneObject* later = SceneObject::Create("Later", &Kordo::canvas->Object());
        ASSERT_FALSE(status.text.empty());
        overlay->SetState(state);
        EXPECT_EQ(status.text.empty(), state != MatchFound);
        EXPECT_EQ(status.color == Color::Clear(), state != MatchFound);
        EXPECT_EQ(Kordo::canvas->Object().Children().back(), &overlay->Object()) << "not in front of " << later->name;
    }
    // Nor is it a question that goes unanswered.
    overlay->SetState(static_cast<NetworkRoomShowState>(7));
    game->RunSeconds(35);
    EXPECT_EQ(static_cast<int>(overlay->State()), 7);
}

}  // namespace
