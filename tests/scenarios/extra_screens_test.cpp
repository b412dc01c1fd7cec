/// The door and the control tutorial, which no menu leads to.
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/overlay.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "screens/extras/default_fade_in_out_door_screen.h"
#include "screens/starters.h"
#include "sim/game_driver.h"

namespace {

// Opens two screens directly and checks how each one ends. The fixture brings the game to the main
// menu and lets it settle for a second before each test. The door test measures time against the
// door's own fields; the tutorial test sends keys and follows the change of scene.
class ExtraScreens : public testing::Test {
protected:
    void SetUp() override {
        PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
        ASSERT_TRUE(game.WaitFor("MainMenuScreen_New_V2"));
        game.RunSeconds(1);
    }

    GameDriver game{{.settings = {"debug.start=menu"}}};
};

TEST_F(ExtraScreens, AClosingDoorGoesByItselfAndAnOpeningOneOnceItWasAsked) {
    const auto start = [](bool open) {
        auto* screen = Instantiate(Kordo::config->gameGUI.fadeInOutDoorScreen, &Kordo::canvas->Object());
        auto* door = dynamic_cast<DefaultFadeInOutDoorScreen*>(screen);
        door->SetInitInfo(open, true);
        return Handle<DefaultFadeInOutDoorScreen>(door);
    };
    const auto closing = start(false), opening = start(true);
    // The door is done at a percentage of its stay: a StayTime of 2 and a DonePercentage of 50
    // would give 1 second, with the checks at 0.9 and 1.1.
    const float doneAfter = closing->StayTime * closing->DonePercentage / 100;
    game.RunSeconds(doneAfter - 0.1);
    EXPECT_FALSE(closing->AnimeDone());
    game.RunSeconds(0.2);
    EXPECT_TRUE(closing->AnimeDone());

    game.RunSeconds(2);
    EXPECT_FALSE(closing);
    // This is the first time the opening door is asked, and it goes within two frames of the
    // answer. The handle is tested first because it reads as false once its door has gone.
    ASSERT_TRUE(opening && opening->AnimeDone());
    game.RunFrames(2);
    EXPECT_FALSE(opening);
}

TEST_F(ExtraScreens, TheControlTutorialTakesTwoKeysToTheBattle) {
    Kordo::SetPlayer1(Kordo::config->characters[0]);
    Kordo::SetPlayer2(Kordo::config->characters[1]);
    Kordo::SetStage(Kordo::config->stages[1]);
    Kordo::StartControlTutorialScreen();
    game.RunSeconds(1);

    // The second of these comes too soon to count.
    GameDriver::Hold(KeyCode::Z);
    game.RunFrames(2);
    game.Press(KeyCode::X);
    game.RunSeconds(1);
    EXPECT_TRUE(Kordo::IsInMenuScene());
    game.Press(KeyCode::X);
    EXPECT_TRUE(game.WaitFor("Player1", 3));
    EXPECT_EQ(Scenes::ActiveName(), "Dojo");
}

}  // namespace
