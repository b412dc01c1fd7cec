/// The menu graph and the starters, driven through the flags that the screens write.
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/players.h"
#include "core/stored_keys.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "input/player_controllers.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "screens/flow/mode_starters.h"
#include "screens/flow/process_control_config.h"
#include "screens/menus/new_spin_ui.h"
#include "screens/screen_kinds.h"
#include "screens/starters.h"
#include "sim/game_driver.h"

namespace {

using enum NowProcessStatus;

// A test plays the part of the screens: it writes a choice into flow, lets frames run, then reads
// where the controller has arrived.
class MenuFlow : public testing::Test {
protected:
    // Sets flow, which is null until then, so it has to come before Settle or Cancel.
    void OpenMenu() {
        PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
        ASSERT_TRUE(game.WaitFor("MainMenuScreen_New_V2"));
        game.RunSeconds(1);
        flow = Kordo::processControlConfig;
    }

    // Writing a flag does not move the status by itself; the controller picks it up on a later
    // frame, hence the three frames before the read.
    NowProcessStatus Settle() {
        game.RunFrames(3);
        return flow->_nowProcessStatus;
    }
    NowProcessStatus Cancel() {
        flow->DoCancel();
        return Settle();
    }

    GameDriver game{{.settings = {"debug.start=menu"}}};
    ProcessControlConfig* flow = nullptr;
};

TEST_F(MenuFlow, VersusGoesForwardAndCancelWalksBack) {
    OpenMenu();
    flow->MenuSelection(MenuOptions::Versus);
    EXPECT_EQ(Settle(), VsSelect);
    flow->setMode(FightMode::PVC);
    EXPECT_EQ(Settle(), PreGame);
    EXPECT_EQ(Cancel(), VsSelect);
    // The walk back to VsSelect consumed the earlier choice, so the mode has to be set again to go
    // forward.
    flow->setMode(FightMode::PVC);
    EXPECT_EQ(Settle(), PreGame);

    // The arguments are choices, not values: a first 3 ends as 7 rounds and a second 3 as an
    // endless timer, where the story test's 1 and 0 give 3 rounds and 99.
    flow->setGamePreSetting(3, 3, 2);
    EXPECT_EQ(Settle(), CharacterSelect);
    EXPECT_EQ(Kordo::gameMode, GameMode::VersusMode);
    EXPECT_TRUE(Kordo::GetCPU(2));
    EXPECT_EQ(Kordo::config->roundOptions.totalRounds, 7);
    EXPECT_EQ(PlayerPrefsMgr::GetFloat(Kordo::RoundTimerKey), Math::Infinity);

    flow->_characterSelected = true;
    EXPECT_EQ(Settle(), StageSelect);
    EXPECT_EQ(Cancel(), CharacterSelect);
    // With both flags set at once, one Settle carries the flow through character and stage
    // selection into the fight.
    flow->_characterSelected = flow->_stageSelected = true;
    EXPECT_EQ(Settle(), InGame);
    EXPECT_EQ(Cancel(), InGame) << "a resume from the pause";

    // With a stop action pending, the same cancel that merely resumed above now leaves the fight.
    flow->_stopActions = StopActions::ReSelectCharacter;
    flow->_actionSelet = true;
    EXPECT_EQ(Cancel(), CharacterSelect);
    EXPECT_EQ(Cancel(), Menu);
    EXPECT_EQ(Settle(), Menu) << "no choice is left pending";
}

TEST_F(MenuFlow, TheStoryAndTheChallengeBringTheirOwnRules) {
    OpenMenu();
    // A reference to the live options, so the checks below see what the latest launch wrote.
    const RoundOptions& rules = Kordo::config->roundOptions;
    flow->MenuSelection(MenuOptions::Arcade);
    EXPECT_EQ(Settle(), PreGame);
    EXPECT_EQ(Cancel(), Menu);
    flow->MenuSelection(MenuOptions::Arcade);
    Settle();
    flow->setGamePreSetting(1, 0, 0);
    EXPECT_EQ(Settle(), CharacterSelect);
    EXPECT_EQ(rules.totalRounds, 3);
    EXPECT_EQ(rules.timer, 99);
    // The story needs no stage choice: the character flag alone leads into the fight.
    flow->_characterSelected = true;
    EXPECT_EQ(Settle(), InGame);

    flow->ResetAllStatus();
    // The boss battle passes over PreGame, and its 1 round and endless timer must replace the 3
    // and 99 that the story left.
    flow->MenuSelection(MenuOptions::BossBattle);
    EXPECT_EQ(Settle(), CharacterSelect);
    EXPECT_EQ(Kordo::gameMode, GameMode::BossBattle);
    EXPECT_EQ(rules.totalRounds, 1);
    EXPECT_EQ(rules.timer, Math::Infinity);
}

TEST_F(MenuFlow, InvalidStoredRulesMeanTheDefaults) {
    // Stored before the menu opens. The bad -4 and 40 fall back to 3 and Normal, while the valid
    // 60 between them is kept.
    PlayerPrefsMgr::SetInt(Kordo::RoundTotalRoundsKey, -4);
    PlayerPrefsMgr::SetFloat(Kordo::RoundTimerKey, 60);
    PlayerPrefsMgr::SetInt(Kordo::DifficultyLevelKey, 40);
    OpenMenu();
    EXPECT_EQ(Kordo::config->roundOptions.totalRounds, 3);
    EXPECT_EQ(Kordo::config->roundOptions.timer, 60);
    EXPECT_EQ(flow->_cpuDifficult, AIDifficultyLevel::Normal);
}

TEST_F(MenuFlow, TheRulesPanelLingersDeafAfterTheLaunch) {
    OpenMenu();
    // The handle turns false once the panel is destroyed, which is how the panel is seen alive
    // after 1 second and gone after 2.5.
    const Handle<KordoScreen> panel = flow->_preGameSetting = SceneObject::Create("Rules")->Add<PreGameSettingScreen>();
    flow->DestroyScreen();
    game.RunSeconds(1);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsEnabled());
    EXPECT_FALSE(panel->Object().Get<CanvasGroup>()->blocksRaycasts);
    game.RunSeconds(1.5);
    EXPECT_FALSE(panel);
}

TEST_F(MenuFlow, TheInputLockEndsWithTheLastFadeToTheMenuHoweverThatEnds) {
    OpenMenu();
    // No frame runs between these calls, so the lock has to change within them: it survives one
    // menu fade replacing another and ends when the intro takes over.
    Kordo::StartMainMenuScreen(2);
    Kordo::StartMainMenuScreen(2);
    EXPECT_TRUE(Kordo::IsLockInput);
    Kordo::StartIntroScreen(2);
    EXPECT_FALSE(Kordo::IsLockInput);
}

TEST_F(MenuFlow, TheWheelComesRoundAndReopensOnTheLastChoice) {
    OpenMenu();
    NewSpinUI* wheel = Scenes::FindFirst<NewSpinUI>();
    EXPECT_TRUE(wheel->GetSelectOnUp(false));
    EXPECT_FALSE(wheel->GetSelectOnUp(false)) << "it is still sliding";
    for (int turn = 0; turn < 9; ++turn) {
        // Outwaits the slide, since a press during it would be refused and the count of turns
        // would be off.
        game.RunSeconds(0.3);
        game.Press(KeyCode::DownArrow);
    }
    game.RunSeconds(0.3);
    game.Click("Wheel");
    EXPECT_EQ(flow->_menuOption, MenuOptions::Training);

    Kordo::StartMainMenuScreen();
    game.RunSeconds(2);
    // Looked up afresh, because the menu has been started again since wheel was found.
    EXPECT_EQ(Scenes::FindFirst<NewSpinUI>()->getNowSelectOption(), MenuOptions::Training);
}

// Filled any later, a button would show a blank white emblem while the menu slides in.
TEST_F(MenuFlow, TheWheelShowsItsEntriesAsSoonAsTheMenuIsThere) {
    // OpenMenu is avoided here: its extra second would hide entries that are filled late.
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    ASSERT_TRUE(game.WaitFor("MainMenuScreen_New_V2"));
    for (const auto& button : Scenes::FindFirst<NewSpinUI>()->AllButtons) {
        EXPECT_TRUE(button->Children().front()->Get<Image>()->sprite) << button->name;
    }
}

TEST_F(MenuFlow, TheWheelSettlesOnItsRestingHeights) {
    OpenMenu();
    NewSpinUI* wheel = Scenes::FindFirst<NewSpinUI>();
    SceneObject& group = *wheel->GroupObject;
    const struct {
        float stoppedAt, restsAt;
    } cases[] = {{185, 200}, {130, 100}, {-185, -200}, {-130, -100}, {80, 0}, {-81, -100}, {0, 0}};
    for (const auto& slide : cases) {
        group.SetLocalPosition({12, slide.stoppedAt, 5});
        wheel->FixAngle();
        // The x of 12 is kept, while the z of 5 is reset to 0.
        EXPECT_EQ(group.LocalPosition(), Vector3(12, slide.restsAt, 0)) << "stopped at " << slide.stoppedAt;
    }

    EXPECT_TRUE(wheel->GetSelectOnUp(true));
    game.RunSeconds(0.5);
    EXPECT_FALSE(wheel->Rolling);
    EXPECT_EQ(group.LocalPosition().y, -wheel->MoveSpacing) << "a turn starts from the height it rests at";

    wheel->MoveSpacing = 300;
    // Read before the turn, which changes the order and places of the buttons. The 200 expected
    // below, against a MoveSpacing of 300, shows that the gap between buttons does not follow the
    // length of a turn.
    const float top = wheel->AllButtons.front()->LocalPosition().y;
    EXPECT_TRUE(wheel->GetSelectOnUp(true));
    EXPECT_EQ(wheel->AllButtons.back()->LocalPosition().y, top + 200) << "the gap of a button that comes round";
}

}  // namespace
