/// Keys that were down before a screen came act on nothing there, and the menu's way out asks first.
#include <gmock/gmock.h>

#include "core/subsystems.h"
#include "platform/base/application.h"
#include "platform/scene/scenes.h"
#include "screens/battle/versus_mode_after_battle_screen.h"
#include "screens/flow/process_control_config.h"
#include "sim/child_process.h"
#include "sim/player.h"

namespace {

/// Light attack and confirm, throw and back, heavy attack and the menu's exit, medium attack and the credits.
constexpr KeyCode FightKeys[] = {KeyCode::T, KeyCode::G, KeyCode::Y, KeyCode::H};

void HoldFightKeys(bool down) {
    for (const KeyCode key : FightKeys) down ? GameDriver::Hold(key) : GameDriver::Release(key);
}

bool Shows(const std::string& path) { return SceneObject::Find(path) != nullptr; }

bool NothingChosenAfterTheBattle() {
    const VersusModeAfterBattleScreen* screen = VersusModeAfterBattleScreen::Ins;
    return screen && !screen->FIsSelectOption &&
           screen->SelOption ==
               std::array{VersusModeAfterBattleScreen::NoChoice, VersusModeAfterBattleScreen::NoChoice};
}

TEST(HeldKeys, ReachNeitherTheChoiceAfterABattleNorTheMainMenuAfterIt) {
    GameDriver game;
    Player player(game);
    ASSERT_TRUE(player.ReachMainMenu());
    Player::EarnAllFighters();
    ASSERT_TRUE(player.StartVersus(FightMode::PVC, 0, 1));

    HoldFightKeys(true);
    ASSERT_TRUE(player.WinMatch(1) && player.Reach("AfterBattle"));
    game.RunSeconds(1);
    EXPECT_TRUE(NothingChosenAfterTheBattle());
    HoldFightKeys(false);

    // The choice is made with the keys of the menu's exit and credits held, until the menu has been there a while.
    GameDriver::Hold(KeyCode::Y);
    GameDriver::Hold(KeyCode::H);
    ASSERT_TRUE(player.Pick("Offline/Leave", 2) && player.Reach(Player::MainMenu));
    game.RunSeconds(1);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(Shows("QuitDialog"));
    EXPECT_EQ(Kordo::processControlConfig->_nowProcessStatus, NowProcessStatus::Menu);
    EXPECT_FALSE(Shows("RollingCredits"));
    HoldFightKeys(false);

    // Pressed anew, they work.
    game.Press(KeyCode::Y);
    EXPECT_TRUE(Shows("QuitDialog"));
}

TEST(MainMenuExit, AsksTheQuestionOfTheBackKeyByKeysAndPointer) {
    const struct {
        const char* name;
        void (*choose)(GameDriver&);
    } cases[] = {{"heavy attack", [](GameDriver& game) { game.Press(KeyCode::Y); }},
                 {"pointer", [](GameDriver& game) { game.Click("Controls/Exit"); }},
                 {"back key", [](GameDriver& game) { game.Press(KeyCode::Escape); }}};
    for (const auto& c : cases) {
        EXPECT_TRUE(RunInChild([&c] {
            GameDriver game;
            if (!Player(game).ReachMainMenu()) return false;
            c.choose(game);
            game.RunSeconds(1);
            if (Application::IsQuitRequested() || !Shows("QuitDialog")) return false;

            game.Press(KeyCode::Escape);
            game.RunSeconds(1);
            if (Application::IsQuitRequested() || Shows("QuitDialog") || !Shows(Player::MainMenu)) return false;

            c.choose(game);
            game.Press(KeyCode::LeftArrow);
            game.Press(KeyCode::Return);
            return Application::IsQuitRequested();
        })) << c.name;
    }
}

}  // namespace
