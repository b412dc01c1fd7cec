/// The options and the control page, worked as a player would. A restart is a second process on the same data folder.
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/game_time.h"
#include "core/players.h"
#include "core/sound.h"
#include "core/subsystems.h"
#include "input/kordo_controller.h"
#include "input/mapping/keyvane.h"
#include "input/player_controllers.h"
#include "input/tables/rewired_mgr.h"
#include "input/tables/switch_input.h"
#include "platform/devices/feed.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "platform/ui/widgets/button.h"
#include "screens/flow/process_control_config.h"
#include "screens/settings/controls/default_control_setting_screen.h"
#include "screens/settings/options/game_options_controller.h"
#include "sim/child_process.h"
#include "sim/player.h"
#include "sim/settings_walk.h"

namespace {

using enum KeyCode;

// Added to one in the tests below, because the cursor starts one step above the rows: five steps
// down reach this one.
constexpr int LightAttackRow = 4;

/// Launches that share a data folder. Each but the last runs in a process of its own, and quits.
class Settings : public testing::Test {
protected:
    using Play = std::function<void(GameDriver&)>;

    // Runs in the test's own process. The profile and the settings are read when the driver is
    // built, so a test has to change them before it launches. If the first screen does not come
    // up, the play is skipped.
    void LastLaunch(const std::string& start, const Play& play) {
        settings.push_back("debug.start=" + start);
        GameDriver game({.profile = profile, .settings = settings, .dataFolder = folder.path});
        ASSERT_TRUE(start == "menu" ? OpenOptions(game) : Player(game).WaitForFight());
        play(game);
        // An empty list passes too. Any complaint with another beginning fails the test.
        EXPECT_THAT(game.Complaints(), testing::Each(testing::StartsWith("Clearing out"))) << "but for a reset";
    }
    // What the child does to this object, such as the start setting that it appends, stays in the
    // child; the data folder alone carries over to the next launch. Failures recorded there would
    // be lost as well, so they come back as the result.
    void Launch(const std::string& start, const Play& play) {
        EXPECT_TRUE(RunInChild([&] {
            LastLaunch(start, play);
            return !HasFailure();
        }));
    }

    static bool IsShown(const std::string& path) { return SceneObject::Find(path) != nullptr; }
    static void Click(GameDriver& game, const std::string& path) {
        EXPECT_TRUE(game.Click(path)) << path;
        // Gives the screen time to react before the caller looks at it.
        game.RunSeconds(0.3);
    }

    TempFolder folder;
    Profile profile = Profile::Desktop;
    std::vector<std::string> settings;
};

// Checked right after applying, in a fight after a restart, back in the menu, and after another
// restart, with the same values each time. The text shows that the language is Japanese.
void ExpectChangedOptions() {
    EXPECT_FALSE(Display::Requested().fullScreen);
    EXPECT_EQ(Display::Requested().width, 1360);
    EXPECT_TRUE(Display::Requested().vSync);
    EXPECT_EQ(Quality::Level(), 2);
    EXPECT_FLOAT_EQ(Kordo::GetMusicVolume(), 1);
    EXPECT_FLOAT_EQ(Kordo::GetSoundFXVolume(), 0.3f);
    EXPECT_EQ(Kordo::LocalizedText(67), "はい");
}

TEST_F(Settings, SystemOptionsActWhenAppliedAndOutlastABattleAndARestart) {
    Launch("menu", [](GameDriver& game) {
        game.Press(T);
        // One entry for each row, with S moving on to the next. A lowers and D raises: the fifth
        // entry presses D six times on a music volume that starts at 0.6, and the result is 1, so
        // presses beyond the loudest step change nothing.
        const std::pair<KeyCode, int> rows[] = {{A, 1}, {A, 1}, {D, 5}, {D, 1}, {D, 6}, {A, 3}, {D, 3}};
        for (const auto& [key, times] : rows) {
            game.Press(key, times);
            game.Press(S);
        }
        EXPECT_TRUE(GameDriver::ShowsText("日本語"));
        EXPECT_TRUE(Display::Requested().fullScreen) << "nothing acts before it is applied";
        game.Press(S);
        game.Press(T);
        ExpectChangedOptions();
        EXPECT_TRUE(GameDriver::ShowsText("解像度"));

        // The first press leaves the page, the second the options.
        game.Press(G, 2);
        EXPECT_EQ(Kordo::processControlConfig->_nowProcessStatus, NowProcessStatus::Menu);
        EXPECT_TRUE(GameDriver::ShowsText("オプション"));
    });
    // Starting in a fight shows that the stored options take effect without the options screen
    // being opened. Quitting to the menu must not reset them.
    Launch("versus", [](GameDriver& game) {
        ExpectChangedOptions();
        ASSERT_TRUE(OpenPausePage(game, "Quit"));
        Click(game, "Buttons/Yes");
        ASSERT_TRUE(OpenOptions(game));
        ExpectChangedOptions();
    });
    LastLaunch("menu", [](GameDriver&) { ExpectChangedOptions(); });
}

TEST_F(Settings, LeavingTheSystemPageDropsEditsAndAnArrowStaysOneStep) {
    LastLaunch("menu", [](GameDriver& game) {
        // Repeated so that a kept edit would show: the second visit would then start from 1600X900
        // and a volume step of 5, and both checks below would find lower values.
        for (int visit = 0; visit < 3; ++visit) {
            Click(game, "Entries/System");
            const auto* page = Scenes::FindFirst<GameOptionsController>();
            Click(game, "Rows/Row/Left");
            EXPECT_TRUE(GameDriver::ShowsText("1600X900")) << "a window has no 1920";
            const SceneObject& quieter = *page->GameOptions[4]->Object().FindChild("Left");
            // Clicks beside the middle of the arrow, 40 units to the left of its origin. The step
            // has to go from 6 to 5 and no further.
            game.Click(Vector2(quieter.LocalToWorld({-40, 0, 0})));
            EXPECT_EQ(page->SettingOptions[4].NowSetting, 5);
            Click(game, "Hints/Back");
        }
        EXPECT_FLOAT_EQ(Kordo::GetMusicVolume(), 0.6f);
    });
}

TEST_F(Settings, CancelLeadsFromEachPageToTheMainPageAndNoFurther) {
    LastLaunch("menu", [](GameDriver& game) {
        const int pad = game.ConnectPad();
        for (const char* page : {"SystemPage", "ControlPage", "TutorialPage"}) {
            game.Press(pad, PadButton::South);
            EXPECT_TRUE(IsShown(page) && !IsShown("Main/Entries")) << page;
            game.Press(pad, PadButton::East);
            EXPECT_TRUE(!IsShown(page) && IsShown("Main/Entries")) << page;
            game.Press(pad, PadButton::DpadDown);
        }
        // Three steps down have led to the fourth entry, which closes the options. Cancelling, by
        // contrast, went no further than the main page.
        game.Press(pad, PadButton::South);
        EXPECT_FALSE(IsShown("OptionSetting"));
    });
}

TEST_F(Settings, TouchOptionsStoreTheLanguageThatTheyName) {
    profile = Profile::Touch;
    Launch("menu", [](GameDriver& game) {
        const std::pair<const char*, const char*> cases[] = {
            {"Japanese", "いいえ"}, {"English", "No"}, {"Traditional", "否"}};
        // Touch has no step for applying: the text changes with the click. Traditional comes last,
        // so it is the language that the next launch has to show.
        for (const auto& [language, no] : cases) {
            Click(game, std::string("Languages/") + language);
            EXPECT_EQ(Kordo::LocalizedText(68), no);
        }
        Click(game, "Panels/Tutorial");
        // Going back from the first page leads round to the last.
        Click(game, "TutorialPage/Previous");
        EXPECT_TRUE(GameDriver::ShowsText("4 / 4"));
        Click(game, "TutorialPage/Hints/Back");
        EXPECT_TRUE(IsShown("OptionSetting") && !IsShown("TutorialPage"));
        Click(game, "OptionSetting/Hints/Back");
        EXPECT_FALSE(IsShown("OptionSetting"));
    });
    LastLaunch("menu", [](GameDriver&) { EXPECT_TRUE(GameDriver::ShowsText("選項")); });
}

/// As the back key does.
TEST(FirstLaunch, TheTutorialsBackButtonWorksAndLooksSoOnEveryPage) {
    // Without a data folder from an earlier launch the tutorial opens by itself.
    GameDriver game({.settings = {"debug.start=menu"}});
    ASSERT_TRUE(game.WaitFor("Tutorial"));
    game.RunSeconds(1);
    // Looked up once and used across the pages, so it has to be the same button throughout.
    const Button& back = *SceneObject::Find("Tutorial/Hints/Back")->Get<Button>();
    for (int page = 1; page <= 2; ++page) {
        ASSERT_TRUE(GameDriver::ShowsText(std::to_string(page) + " / 4"));
        EXPECT_TRUE(back.IsInteractable()) << page;
        game.Click("Tutorial/Next");
    }
    // Two clicks on Next have led to page 3, so this leaves from the middle of the tutorial.
    game.Click("Tutorial/Hints/Back");
    EXPECT_FALSE(SceneObject::Find("Tutorial"));
    EXPECT_EQ(Kordo::processControlConfig->_nowProcessStatus, NowProcessStatus::Menu);
}

/// From the options and from the pause, with the controller package and with raw joysticks.
class Controls : public Settings, public testing::WithParamInterface<std::tuple<const char*, bool>> {
protected:
    // Appended before any launch, so all launches of a test use the same kind of controller input.
    Controls() { settings.push_back(std::string("input.controllerPackage=") + (HasPackage() ? "true" : "false")); }

    static std::string Start() { return std::get<0>(GetParam()); }
    static bool HasPackage() { return std::get<1>(GetParam()); }
    static bool IsOpen() { return Scenes::FindFirst<DefaultControlSettingScreen>() != nullptr; }

    static void Open(GameDriver& game) {
        if (Start() == "menu") {
            Click(game, "Entries/Controls");
        } else {
            // The result needs no check here, as the page is looked for below.
            OpenPausePage(game, "Controls");
        }
        EXPECT_TRUE(IsOpen());
    }
    // Changes the key column. The pad column has a cell of its own, named Pad. The wait at the end
    // lets the row take the key before the next step.
    static void Rebind(GameDriver& game, const std::string& row, KeyCode key) {
        Click(game, row + "/Key");
        game.Press(key);
        game.RunSeconds(0.3);
    }
    /// Which player the first pad's start button belongs to.
    static int OwnerOfFirstPad() {
        // With the package the swap is a flag, which adds 1 when set. Without it the swap is in
        // the bindings: the pad belongs to player 2 if the second slot of that player's start
        // input names Joystick1.
        return HasPackage() ? 1 + RewiredMgr::isExchanged
                            : 1 + Keyvane::GetText("P2Start", Keyvane::SecondarySlot).starts_with("Joystick1");
    }
};

// Four runs of each test: two places to open the page from, with and without the package.
INSTANTIATE_TEST_SUITE_P(Everywhere, Controls, testing::Combine(testing::Values("menu", "versus"), testing::Bool()));

// Player 2 answers yes and keeps M. Player 1 answers no, so three inputs go back at once: light
// attack, heavy attack, and the one that had traded its U for Y.
TEST_P(Controls, YesKeepsAndNoRestores) {
    Launch(Start(), [](GameDriver& game) {
        Open(game);
        game.Press(S, LightAttackRow + 1);
        game.Press(T);
        game.Press(Z);
        game.RunSeconds(0.3);
        Rebind(game, "Side2/Rows/Heavy", M);
        // U belongs to an input that has no row, and which now gets Y.
        Rebind(game, "Side1/Rows/Heavy", U);
        game.Press(G);
        ASSERT_TRUE(IsShown("Dialog1/Panel") && IsShown("Dialog2/Panel"));

        // Moves player 2's cursor off Yes before the mouse clicks Yes. M is kept, so the click
        // counts and not the cursor.
        game.Press(RightArrow);
        Click(game, "Dialog2/Panel/Buttons/Yes");
        EXPECT_TRUE(IsOpen()) << "player 1 has not answered";
        // Moves player 1's cursor to No, and T then confirms it.
        game.Press(D);
        game.Press(T);
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(IsShown(Start() == "menu" ? "Main/Entries" : "Main/Menu"));
    });
    LastLaunch("menu", [](GameDriver&) {
        EXPECT_EQ(Keyvane::GetText("P1Button5"), "H");
        EXPECT_EQ(Keyvane::GetText("P1Button2"), "Y");
        EXPECT_EQ(Keyvane::GetText("P1Button3"), "U");
        EXPECT_EQ(Keyvane::GetText("P2Button2"), "M") << "a click answers with the button clicked";
    });
}

TEST_P(Controls, AReboundKeyAndPadButtonWorkAfterARestart) {
    Launch(Start(), [](GameDriver& game) {
        const int pad = game.ConnectPad();
        Open(game);
        Rebind(game, "Side1/Rows/Heavy", Z);
        Click(game, "Side1/Rows/Heavy/Pad");
        game.Press(pad, PadButton::Back);
        game.RunSeconds(0.3);
        // Player 2 has changed nothing, so keeping player 1's changes closes the page without a
        // question.
        Click(game, "Side1/Keep");
        EXPECT_TRUE(IsShown(Start() == "menu" ? "Main/Entries" : "Main/Menu")) << "nothing is left to answer";
    });
    LastLaunch("versus", [](GameDriver& game) {
        const int pad = game.ConnectPad();
        const auto isHeavyHeld = [&] {
            game.RunSeconds(0.1);
            return Kordo::GetPlayer1Controller()->GetButton(ButtonPress::Button2);
        };
        // Y was the key for this input before. It stays held to the end of the key checks, so the
        // false after Z is released also shows that Y no longer counts.
        GameDriver::Hold(Y);
        EXPECT_FALSE(isHeavyHeld());
        GameDriver::Hold(Z);
        EXPECT_TRUE(isHeavyHeld());
        GameDriver::Release(Z);
        EXPECT_FALSE(isHeavyHeld());
        // Fed in as a held button, because a press would be over before the check.
        Devices::Feed::PadButton(pad, PadButton::Back, true);
        EXPECT_TRUE(isHeavyHeld());
    });
}

// Three changes with three fates: player 1's Start is kept, player 2's Start is left unanswered by
// Cancel, and player 1's Up is changed after the keeping. The process then ends with the page
// still open, and the last two have to be back at their old keys.
TEST_P(Controls, QuittingRevertsOnlyWhatWasNotConfirmed) {
    Launch(Start(), [](GameDriver& game) {
        Open(game);
        Rebind(game, "Side1/Rows/Start", Z);
        Rebind(game, "Side2/Rows/Start", M);
        Click(game, "Side1/Keep");
        Click(game, "Dialog2/Panel/Buttons/Cancel");
        Rebind(game, "Side1/Rows/Up", X);
        // The new key already applies in this process, although it has not been confirmed.
        EXPECT_EQ(Keyvane::GetText("P1Up"), "X");
    });
    LastLaunch("menu", [](GameDriver&) {
        EXPECT_EQ(Keyvane::GetText("P1Start"), "Z");
        EXPECT_EQ(Keyvane::GetText("P1Up"), "W");
        EXPECT_EQ(Keyvane::GetText("P2Start"), "Space");
    });
}

TEST_P(Controls, ThePadsAreSwappedAndAnUndoLeavesThemSo) {
    LastLaunch(Start(), [](GameDriver& game) {
        Open(game);
        Rebind(game, "Side1/Rows/Up", X);
        game.Press(D);
        // The first press opens the exchange, and the second tries to confirm it with neither
        // marker moved.
        game.Press(T, 2);
        game.RunSeconds(1);
        ASSERT_TRUE(IsShown("Exchange")) << "both markers in the middle are no choice";
        // Closes the exchange alone. The page stays, and the pending change of Up raises no
        // question yet.
        game.Press(G);
        ASSERT_TRUE(IsOpen() && !IsShown("Exchange") && !IsShown("Dialog1/Panel"));

        // The arrows move player 2's marker: to the right it leaves the first pad to player 1, to
        // the left it claims that pad. One player's move is enough to settle both.
        for (const auto& [arrow, owner] : {std::pair{RightArrow, 1}, std::pair{LeftArrow, 2}}) {
            game.Press(T);
            game.Press(arrow);
            game.Press(T);
            game.RunSeconds(1);
            EXPECT_FALSE(IsShown("Exchange"));
            EXPECT_EQ(OwnerOfFirstPad(), owner);
        }
        // The first press raises the question about Up, the second declines it. Up goes back to W
        // while the swap stays.
        game.Press(G, 2);
        EXPECT_EQ(Keyvane::GetText("P1Up"), "W");
        // With the package the swap is not written into these bindings, so the second slot names
        // Joystick2 only without it.
        EXPECT_EQ(Keyvane::GetText("P1Start", Keyvane::SecondarySlot).starts_with("Joystick2"), !HasPackage());
        EXPECT_EQ(Keyvane::GetText("P1CrossRight"), HasPackage() ? "Joy1 Axis 1+" : "Joy2 Axis 1+") << "the stick too";
    });
}

TEST_F(Settings, DefaultsAreOnePlayersAndAnAbandonedRowChangesNothing) {
    LastLaunch("menu", [](GameDriver& game) {
        Click(game, "Entries/Controls");
        Click(game, "Side1/Rows/Up/Key");
        game.Press(Escape);
        // Escape is no way out of a row: the scan goes on until it is abandoned.
        EXPECT_TRUE(Keyvane::scanning);
        Click(game, "Abandon");
        game.Press(G);
        ASSERT_TRUE(IsShown("Main/Entries")) << "there was nothing to ask about";

        Click(game, "Entries/Controls");
        // A key pressed while the pad cell is waiting goes to the key binding: player 2 ends up
        // with M.
        for (const auto& [side, key] : {std::pair{"Side1", Z}, std::pair{"Side2", M}}) {
            Click(game, std::string(side) + "/Rows/Up/Pad");
            game.Press(key);
        }
        Click(game, "Side1/Defaults");
        EXPECT_EQ(Keyvane::GetText("P1Up"), "W");
        EXPECT_EQ(Keyvane::GetText("P2Up"), "M");
    });
}

// Both players make the same change with their own pads, then one declines and the other accepts.
// Player 1's button goes back to West, and player 2's stays on the shoulder. GetButtonNo counts
// players from 0.
TEST_F(Settings, OnePlayersNoLeavesTheOthersPadChangeAlone) {
    LastLaunch("menu", [](GameDriver& game) {
        const int pads[] = {game.ConnectPad(), game.ConnectPad()};
        Click(game, "Entries/Controls");
        for (const int pad : pads) {
            game.Press(pad, PadButton::DpadDown, LightAttackRow + 1);
            game.Press(pad, PadButton::South);
            game.Press(pad, PadButton::LeftShoulder);
            game.RunSeconds(0.3);
        }
        game.Press(pads[0], PadButton::East, 2);
        game.Press(pads[1], PadButton::South);
        EXPECT_TRUE(IsShown("Main/Entries"));
        EXPECT_EQ(RewiredMgr::GetButtonNo(0, 5), ControllerPackage::West);
        EXPECT_EQ(RewiredMgr::GetButtonNo(1, 5), ControllerPackage::LeftShoulder);
    });
}

TEST_F(Settings, AConsoleRowTakesTheNextButtonAndADirectionEndsAtOnce) {
    profile = Profile::Console;
    LastLaunch("menu", [](GameDriver& game) {
        const int pad = game.ConnectPad();
        game.Press(pad, PadButton::DpadDown);
        game.Press(pad, PadButton::South, 2);
        game.RunSeconds(0.3);
        game.Press(pad, PadButton::DpadDown, LightAttackRow + 1);
        game.Press(pad, PadButton::South);
        // The row has to be waiting before the button comes, or the press would not be taken as
        // its new button.
        ASSERT_TRUE(game.WaitFor("Notice1", 1));
        game.Press(pad, PadButton::RightShoulder);
        EXPECT_EQ(SwitchInput::GetButtonStr(1, 3), "Button5");
    });
}

TEST_F(Settings, NoRowHangsUnderTouch) {
    profile = Profile::Touch;
    LastLaunch("versus", [](GameDriver& game) {
        Kordo::PauseGame(true);
        ASSERT_TRUE(OpenPausePage(game, "Controls"));
        // Under touch there may be no key to press, so a row that kept waiting for one would block
        // the way back.
        Click(game, "Side1/Rows/Light/Key");
        Click(game, "Hints/Back");
        EXPECT_TRUE(IsShown("Main/Menu"));
    });
}

}  // namespace
