/// The lobby's panels on their own over the main menu, with no connection.
#include <gmock/gmock.h>

#include "core/overlay.h"
#include "core/seams/screen_flow.h"
#include "online/disconnect_handling.h"
#include "online/lobby/network_screen.h"
#include "online/lobby/panels/network_lobby_screen.h"
#include "online/lobby/panels/network_message_screen.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/store/store_client.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "sim/game_driver.h"

namespace {

class LobbyPanels : public testing::Test {
protected:
    // An assertion that fails here keeps the test's body from running, so the tests may count on
    // the menu and its canvas being there.
    void SetUp() override { ASSERT_TRUE(game.WaitFor("MainMenuScreen_New_V2")); }

    // Hangs a fresh copy of the template under the canvas. The panel lives as long as its scene
    // object, so the reference must not be used once that is destroyed.
    template <class Panel>
    static Panel& Make(const std::string& id) {
        SceneObject* object =
            Instantiate(Content::LoadTemplate("screens/online/" + id).Get(), &Kordo::canvas->Object());
        return *object->Get<Panel>();
    }

    GameDriver game{{.settings = {"debug.start=menu"}}};
};

TEST_F(LobbyPanels, AMessageThatAnOkShowsStaysUp) {
    NetworkMessageScreen& box = *Make<NetworkScreen>("lobby").networkMessageScreen;
    bool hasRun = false;
    // The action shows a second message from within the first one's OK. If OnOK hid the box after
    // running the action, it would take the new message away with the old.
    const Action next(&box, [&] {
        hasRun = true;
        EXPECT_TRUE(box.IsVisible()) << "the action runs before the box goes";
        box.Show("Second", nullptr, 0, 0, false);
    });
    box.Show("First", next, 0, 0, false);
    box.OnOK();
    EXPECT_TRUE(hasRun);
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(box.LblMessage->text, "Second");

    // The second message has no action, so this OK closes the box.
    box.OnOK();
    EXPECT_FALSE(box.IsVisible());
}

// The room reaches the menus only through the screen flow that the screens install.
TEST_F(LobbyPanels, TheRoomsMessageOpensTheLobbyOverTheMenuAndClosingItTakesItAway) {
    EXPECT_EQ(Kordo::Flow().ProcessStatus(), NowProcessStatus::Menu);
    Kordo::ShowMessage("Gone", {}, false, MessageMode::OkButton, 0);
    // A handle and not a plain pointer, as it is asked again after the lobby's destruction and
    // must then be false.
    const Handle<NetworkScreen> lobby = NetworkScreen::Ins;
    ASSERT_TRUE(lobby) << "the message opens the lobby";
    EXPECT_TRUE(lobby->networkMessageScreen->IsVisible());
    EXPECT_EQ(lobby->networkMessageScreen->LblMessage->text, "Gone");

    lobby->Close();
    game.RunFrames(2);
    EXPECT_FALSE(lobby) << "the menu flow destroys the lobby it made";
}

TEST_F(LobbyPanels, TheRoomListsCursorLeavesTheGridUpwardsBeforeItTurnsAPage) {
    NetworkScreen::Ins = &Make<NetworkScreen>("lobby");
    NetworkLobbyScreen& list = *NetworkScreen::Ins->networkLobbyScreen;
    list.Init();
    const int rooms = static_cast<int>(list.BtnLobby.size());
    // The index just past the last room stands for the buttons outside the grid.
    const int buttons = rooms;
    // The grid has two columns, and a vertical of 1 is up: from 2, up leads to 0 and right from
    // there to 1. In the top row up wins over a sideways push and leads to the buttons; in the
    // bottom row a push to the left wins over down and the index stays. From the buttons, up
    // enters the last row and down the first.
    const struct {
        int from, horizontal, vertical, to;
    } moves[] = {
        {0, 0, 1, buttons},
        {0, -1, 1, buttons},
        {1, 1, 1, buttons},
        {2, 1, 1, 1},
        {3, -1, 0, 2},
        {2, -1, 0, 2},
        {rooms - 1, 0, -1, buttons},
        {rooms - 2, -1, -1, rooms - 2},
        {buttons, 0, 1, rooms - 2},
        {buttons, 0, -1, 0},
    };
    for (const auto& move : moves) {
        list.SelectIndex = move.from;
        list.CustomMoveCursor({.horizontal = move.horizontal, .vertical = move.vertical});
        EXPECT_EQ(list.SelectIndex, move.to) << move.from << " by " << move.horizontal << ", " << move.vertical;
    }
}

// Without the store's client and with no server to reach, a player is still called as it is online.
TEST_F(LobbyPanels, ThePlayerHasOneNameOnEveryVisitWhetherOrNotTheServerIsThere) {
    std::vector<std::string> names;
    for (int visit = 0; visit < 2; ++visit) {
        NetworkScreen& lobby = Make<NetworkScreen>("lobby");
        lobby.OnShow();
        names.push_back(lobby.SteamID);
        // The first lobby has to be gone before the second visit, so that the name is found anew
        // and not left over.
        lobby.Object().Destroy();
        game.RunFrames(1);
    }
    EXPECT_THAT(names, testing::Each(Store::LocalName()));
    EXPECT_THAT(Store::LocalName(), testing::StartsWith("Player "));
}

}  // namespace
