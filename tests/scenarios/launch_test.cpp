/// From launch to the main menu, as a player gets there.
#include <gmock/gmock.h>

#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/application.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/toggle.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/loading_screen.h"
#include "screens/menus/new_spin_ui.h"
#include "screens/menus/texture_intro_screen.h"
#include "sim/game_driver.h"

namespace {

// Drives the game from launch through the notices, the agreement and the loading screen to the
// main menu. One parameterized test walks the whole path with each kind of input, and two plain
// tests cover refusal and a later launch. The stored key TruskFO links them: agreeing writes it,
// refusing leaves it unset, and a launch that finds it shows no agreement.
constexpr char MainMenu[] = "MainMenuScreen_New_V2";

enum class Hands { Keys, Pad, Pointer };

struct Way {
    const char* name;
    Profile profile;
    Hands hands;
};

class Launch : public testing::TestWithParam<Way> {
protected:
    // The driver is a member, so it already exists when this body runs and stores the preference
    // or connects the pad.
    Launch() {
        PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
        if (GetParam().hands == Hands::Pad) pad = game.ConnectPad();
    }

    /// The one thing done with whatever the player has in hand.
    void Do(KeyCode key, PadButton button, const std::string& widget) {
        // Each step names a key, a button and a widget, and the parameter picks one:
        // Confirm("Agree") is T, the south button or a click on Agree.
        switch (GetParam().hands) {
            case Hands::Keys: game.Press(key); break;
            case Hands::Pad: game.Press(pad, button); break;
            case Hands::Pointer: EXPECT_TRUE(game.Click(widget)) << widget; break;
        }
        game.RunSeconds(0.3);
    }
    void Confirm(const std::string& widget) { Do(KeyCode::T, PadButton::South, widget); }

    GameDriver game{{.profile = GetParam().profile}};
    // Read only when the hands are Pad, in which case the constructor has set it.
    int pad = 0;
};

TEST_P(Launch, ANewPlayerReachesTheMenuAndChoosesAMode) {
    ASSERT_TRUE(game.WaitFor("TitleScreen"));
    game.RunSeconds(1);
    Confirm("Agree");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("TruskFO"), 1);
    Confirm("StartButton");
    EXPECT_FALSE(game.WaitFor("LoadingScreen", 1)) << "start waits while the health notice is up";

    // Gives the health notice time to go, after which the same button works.
    game.RunSeconds(3);
    EXPECT_FALSE(SceneObject::Find("Health"));
    Confirm("StartButton");
    ASSERT_TRUE(game.WaitFor(MainMenu));
    game.RunSeconds(1);
    const NewSpinUI* wheel = Scenes::FindFirst<NewSpinUI>();
    EXPECT_EQ(wheel->getNowSelectOption(), MenuOptions::Arcade);
    Do(KeyCode::W, PadButton::DpadUp, "TurnUp");
    EXPECT_EQ(wheel->getNowSelectOption(), MenuOptions::Option);
    // The wheel wraps: one step up from Arcade gave Option, so the first step down returns to
    // Arcade and the second reaches the entry that leads to VsSelect.
    for (int i = 0; i < 2; ++i) Do(KeyCode::S, PadButton::DpadDown, "TurnDown");
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());

    Confirm("Wheel");
    EXPECT_EQ(Kordo::processControlConfig->_nowProcessStatus, NowProcessStatus::VsSelect);
}

INSTANTIATE_TEST_SUITE_P(, Launch,
                         testing::Values(Way{"ByKeys", Profile::Desktop, Hands::Keys},
                                         Way{"ByPad", Profile::Desktop, Hands::Pad},
                                         Way{"ByMouse", Profile::Desktop, Hands::Pointer},
                                         Way{"ByTouch", Profile::Touch, Hands::Pointer},
                                         Way{"OnAConsole", Profile::Console, Hands::Pad}),
                         [](const auto& way) { return way.param.name; });

TEST(Title, TheNoticesCannotBeSkippedAndRefusingQuits) {
    GameDriver game;
    game.RunSeconds(2);
    game.Press(KeyCode::T);
    // The key pressed at 2 seconds must not shorten the notices: the title may appear only after
    // about 8.5 seconds, and has to be there by about 10.5.
    EXPECT_FALSE(game.WaitFor("TitleScreen", 6.5));
    ASSERT_TRUE(game.WaitFor("TitleScreen", 2));
    game.RunSeconds(1);

    game.Click("StartButton");
    EXPECT_FALSE(game.WaitFor("LoadingScreen", 1)) << "the agreement covers the start button";
    auto& title = *Scenes::FindFirst<TextureIntroScreen>();
    title.agreeToggle->SetOnWithoutNotify(false);
    // Called directly, because the agreement keeps a click from reaching the button; this tests
    // the check inside the start itself.
    title.PressToStart();
    EXPECT_FALSE(game.WaitFor("LoadingScreen", 1)) << "nor does a toggle that is off open the way past it";
    game.Click("Refuse");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(PlayerPrefsMgr::HasKey("TruskFO"));
}

TEST(Title, ALaterLaunchStartsOnlyWhileTheToggleIsOn) {
    GameDriver game;
    // Has to be stored before the title screen comes up, to stand for an agreement given in an
    // earlier launch.
    PlayerPrefsMgr::SetInt("TruskFO", 1);
    ASSERT_TRUE(game.WaitFor("TitleScreen"));
    game.RunSeconds(1);
    EXPECT_FALSE(SceneObject::Find("Agreement"));

    // Down to the toggle, switch it off, back up and start, which brings up the AgreeFirst message
    // instead of loading.
    for (KeyCode key : {KeyCode::S, KeyCode::T, KeyCode::W, KeyCode::T}) game.Press(key);
    EXPECT_TRUE(SceneObject::Find("AgreeFirst"));
    EXPECT_FALSE(game.WaitFor("LoadingScreen", 1));

    // The extra T at the front dismisses that message; the rest repeats the same path and switches
    // the toggle on again.
    for (KeyCode key : {KeyCode::T, KeyCode::S, KeyCode::T, KeyCode::W, KeyCode::T}) game.Press(key);
    ASSERT_TRUE(game.WaitFor("LoadingScreen", 2));
    const Handle<Image> bar = Scenes::FindFirst<LoadingScreen>()->imgRate;
    // The handle turns false when the screen goes, so a bar destroyed before it is full never
    // meets this condition.
    EXPECT_TRUE(game.RunUntil([&] { return bar && bar->fillAmount == 1; })) << "the bar fills before the screen goes";
}

}  // namespace
