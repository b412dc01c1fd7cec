/// The choice after an online battle, for the first fighter, with the test as its peer.
#include <gmock/gmock.h>

#include "core/config.h"
#include "screens/battle/default_versus_mode_after_battle_screen.h"
#include "screens/starters.h"
#include "support/room_fixture.h"

namespace {

using Screen = VersusModeAfterBattleScreen;

// The choice that goes further back wins: characters over stages, and stages over a repeat. Each
// pair is tried both ways round, because both peers have to come to the same result whoever chose
// what.
TEST(AfterBattleChoices, CombineAlikeInEitherOrder) {
    const struct {
        Screen::Choice first, second, result;
    } cases[] = {{Screen::RepeatChoice, Screen::RepeatChoice, Screen::RepeatChoice},
                 {Screen::RepeatChoice, Screen::StageSelectionChoice, Screen::StageSelectionChoice},
                 {Screen::RepeatChoice, Screen::CharacterSelectionChoice, Screen::CharacterSelectionChoice},
                 {Screen::StageSelectionChoice, Screen::CharacterSelectionChoice, Screen::CharacterSelectionChoice}};
    for (const auto& c : cases) {
        EXPECT_EQ(Screen::Combine(c.first, c.second), c.result);
        EXPECT_EQ(Screen::Combine(c.second, c.first), c.result);
    }
}

class OnlineAfterBattle : public RoomTest {
protected:
    // Everything is set before the screen starts. Under this rule {2, 1} leaves the set open and
    // {3, 1} decides it.
    void Open(std::array<int, 2> wins) {
        BeginMatch(First);
        Kordo::gameMode = GameMode::NetworkGame;
        Room().RoomRule = 3;
        Room().PlayerWinNum = wins;
        Kordo::StartVersusModeAfterBattleScreen();
    }
};

TEST_F(OnlineAfterBattle, AChoiceWaitsForThePeerAndItsChoice) {
    Open({2, 1});
    Screen::Ins->RepeatBattle();
    EXPECT_FALSE(Screen::Ins->FIsSelectOption) << "the peer's screen is not up yet";

    Announce(Second, NetPlayerState::VersusModeAfterBattle);
    // The screen is stepped from then on, and takes the presses that begin after that.
    game->RunSeconds(0.1);
    game->Press(KeyCode::T);
    EXPECT_EQ(Screen::Ins->SelOption[0], Screen::RepeatChoice);
    // One choice alone leads nowhere. The peer's then arrives, and a repeat with a stage selection
    // makes a stage selection.
    EXPECT_FALSE(game->WaitFor("StageSelection", 1));
    Screen::Ins->SetPlayerOption(Screen::StageSelectionChoice, 2);
    EXPECT_TRUE(game->WaitFor("StageSelection", 1));
}

TEST_F(OnlineAfterBattle, TheLoserOfTheSetGoesToTheBackOfTheRoom) {
    Open({3, 1});
    // The order has changed as soon as the screen opens: Second lost, so both watchers now stand
    // before it.
    EXPECT_THAT(Room().ActorList, testing::ElementsAre(First, Watcher, OtherWatcher, Second));
    // The result stays up for a while: the menu may come only after 4.5 seconds, but within 9.5.
    EXPECT_FALSE(game->WaitFor("MainMenuScreen_New_V2", 4.5));
    EXPECT_TRUE(game->WaitFor("MainMenuScreen_New_V2", 5));
}

}  // namespace
