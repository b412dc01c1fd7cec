/*
 * Opens the theme's gallery in a running game and works it with keys, a pad and touch, checking
 * that the dialog opens and closes and that the key hints go once a pad is used. ShowGallery has
 * to come first in a test, since IsDialogOpen and the clicks look objects up by their path under
 * Gallery.
 */
#include <gtest/gtest.h>

#include "core/players.h"
#include "input/player_controllers.h"
#include "platform/content/content.h"
#include "screens/screen_switch.h"
#include "sim/game_driver.h"

namespace {

/// The theme's gallery in the running game, once the players have controllers.
void ShowGallery(GameDriver& game) {
    ASSERT_TRUE(game.RunUntil([] { return Kordo::GetPlayer1Controller() != nullptr; }));
    game.RunSeconds(2);
    Kordo::HideScreen(Kordo::currentScreen);
    Kordo::ShowScreen(Content::LoadTemplate("screens/theme/gallery")->Get<KordoScreen>());
    game.RunFrames(2);
}

bool IsDialogOpen() { return SceneObject::Find("Gallery/Dialog") != nullptr; }

}  // namespace

TEST(Theme, KeysAndPadWorkAMenuAndTheHintsFollowTheDevice) {
    GameDriver game({.settings = {"debug.start=menu"}});
    ShowGallery(game);
    EXPECT_TRUE(game.ShowsText("W A S D"));
    game.Press(KeyCode::T);
    EXPECT_TRUE(IsDialogOpen());

    game.Press(game.ConnectPad(), PadButton::East);
    EXPECT_FALSE(IsDialogOpen());
    EXPECT_FALSE(game.ShowsText("W A S D"));
}

TEST(Theme, UnderTouchTheBackButtonIsOnePressOfCancel) {
    GameDriver game({.profile = Profile::Touch, .settings = {"debug.start=menu"}});
    ShowGallery(game);
    game.Click("Gallery/Menu/Settings/Content/Dropdown");
    // A tap away from the open list has to close it before the next button is clicked.
    game.Click(Vector2(5, 400));
    EXPECT_EQ(SceneObject::Find("Dropdown List"), nullptr);

    game.Click("Gallery/Menu/Buttons/Start");
    ASSERT_TRUE(IsDialogOpen());
    // Behind the hint bar, so that the tap gets through.
    SceneObject::Find("Gallery/Dialog")->SetSiblingIndex(1);
    game.Click("Gallery/Hints/Back");
    // The dialog gets a few frames to close before it is looked up.
    game.RunFrames(3);
    EXPECT_FALSE(IsDialogOpen());
}
