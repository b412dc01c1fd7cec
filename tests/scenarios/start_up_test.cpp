/*
 * Runs the whole game in a simulated driver and checks how it starts, changes scenes, pauses,
 * repeats rounds and loads battles. Each test builds its own GameDriver, with settings that choose
 * where the game begins, then changes the static state of Kordo and lets simulated time pass
 * before it looks at the outcome. The driver has to exist before Kordo's configuration is touched,
 * and a change made through Kordo generally shows after more frames have run. Small helpers
 * recognise screens and root objects by name.
 */
#include <gmock/gmock.h>

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/delayed_actions.h"
#include "core/loading.h"
#include "core/match_events.h"
#include "core/players.h"
#include "core/scene_commands.h"
#include "core/story.h"
#include "core/subsystems.h"
#include "fighters/character_info.h"
#include "foundation/option_helper.h"
#include "foundation/player_prefs_mgr.h"
#include "game/loading/custom_loading_battle_screen.h"
#include "game/loading/move_data.h"
#include "game/manager/kordo_manager.h"
#include "online/online_operations.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "screens/flow/process_control_config.h"
#include "screens/starters.h"
#include "sim/game_driver.h"

namespace {

// The options are filled in one by one, so whatever is not set here keeps the default of
// DriverOptions.
DriverOptions With(std::vector<std::string> settings, Profile profile = Profile::Desktop) {
    DriverOptions options;
    options.settings = std::move(settings);
    options.profile = profile;
    return options;
}

// Objects below a root are not counted, and the name must match exactly.
int CountRoots(std::string_view name) {
    const auto roots = Scenes::Roots();
    return static_cast<int>(
        std::count_if(roots.begin(), roots.end(), [&](const SceneObject* root) { return root->name == name; }));
}

// An exact count of one catches both ways a scene change can go wrong: 0 means that the object was
// lost with the old scene, and 2 that the new scene made another beside the one that was kept.
void ExpectOneOfEachKeptThing() {
    for (const char* name : {"KordoController", "CanvasGroup", "ProcessFSM", "AudioSourceObj"}) {
        EXPECT_EQ(CountRoots(name), 1) << name;
    }
}

// Names are compared and not pointers, so a configured screen is recognised even when the one on
// display is a different object made from it. If either is null the answer is false, so the
// absence of a screen needs its own check.
bool IsShowing(const KordoScreen* screen) {
    return screen && Kordo::currentScreen && Kordo::currentScreen->Object().name == screen->Object().name;
}

bool IsShowingMainMenu() { return IsShowing(Kordo::config->gameGUI.mainMenuScreen); }

/// A screen that does nothing, to stand in for one that the test only needs to recognise.
template <class Screen>
Screen* BlankScreen(const char* name) {
    SceneObject* object = SceneObject::Create(name);
    // The tests load scenes after making a screen. Without this the object would go with its
    // scene, and the configuration would point at something destroyed.
    object->KeepAcrossScenes();
    return object->Add<Screen>();
}

TEST(StartUp, AColdStartLoadsBothConfigurationsAndEndsInTheMainMenu) {
    GameDriver game;
    ASSERT_TRUE(game.RunUntil([] { return Kordo::config != nullptr; }));
    // Two configurations are told apart here: the one in use first has no characters, and they
    // must be there once loading has ended.
    EXPECT_EQ(Kordo::config, KordoManager::First()->Start_Config);
    EXPECT_TRUE(Kordo::config->characters.empty());
    EXPECT_TRUE(IsShowing(Kordo::config->gameGUI.statementScreen));

    Kordo::StartLoading();
    std::vector<float> progress;
    ASSERT_TRUE(game.RunUntil([&] {
        // The condition doubles as a probe: each time it is evaluated it notes the progress, and
        // the last note is taken as the menu appears. Sorted allows repeated values, so loading
        // may stand still but not go back, while the check for a value between 0 and 1 rules out a
        // plain jump from 0 to 1.
        progress.push_back(Kordo::Ins->LoadingProgress);
        return IsShowingMainMenu();
    }));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_THAT(progress, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(1))));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_FALSE(Kordo::config->characters.empty());
    EXPECT_TRUE(Kordo::config->selectedLanguage);
    ExpectOneOfEachKeptThing();
    EXPECT_THAT(game.Complaints(), testing::IsEmpty());
}

TEST(StartUp, EverySceneCommandDoesItsWorkAfterTheLoad) {
    GameDriver game(With({"debug.start=menu"}));
    game.RunSeconds(1);
    GameGUI& gui = Kordo::config->gameGUI;
    gui.statementScreen = BlankScreen<KordoScreen>("Notice");
    gui.characterSelectionScreen = BlankScreen<KordoScreen>("Selection");
    // The battle is emplaced afresh, and the reference stays good as long as nobody replaces it.
    // The story commands in the table take their screens from it.
    StoryModeBattle& battle = Kordo::storyMode.currentBattleInformation.emplace();
    battle.conversationBeforeBattle = BlankScreen<StoryModeScreen>("Before");
    battle.conversationAfterBattle = BlankScreen<StoryModeScreen>("After");
    battle.possibleStagesIndexes = {0};
    Kordo::storyMode.characterStory = Kordo::config->storyMode.defaultStory.get();
    ASSERT_FALSE(Kordo::config->characters.empty());
    Kordo::SetPlayer1(Kordo::config->characters.front());

    // A null screen means that no screen may be showing. Both online commands are tried from two
    // scenes and must end the same way in each: in the main menu, with the menu option on Network.
    const struct {
        SwitchCommand command;
        const char* scene;
        const KordoScreen* screen;
        bool pointsAtNetwork;
    } cases[] = {
        {SwitchCommand::None, "TrainingRoom", gui.statementScreen, false},
        {SwitchCommand::Battle, "TrainingRoom", nullptr, false},
        {SwitchCommand::GoToMainMenu, "TrainingRoom", gui.mainMenuScreen, false},
        {SwitchCommand::GoToCharacterSelection, "TrainingRoom", gui.characterSelectionScreen, false},
        {SwitchCommand::GoWonStoryModeBattle, "TrainingRoom", battle.conversationAfterBattle, false},
        {SwitchCommand::RetryStroyModeBattle, "TrainingRoom", battle.conversationBeforeBattle, false},
        {SwitchCommand::GoToOnline, "TrainingRoom", gui.mainMenuScreen, true},
        {SwitchCommand::GoToOnline, "Temple", gui.mainMenuScreen, true},
        {SwitchCommand::GoToNetworkRoom, "TrainingRoom", gui.mainMenuScreen, true},
        {SwitchCommand::GoToNetworkRoom, "Temple", gui.mainMenuScreen, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.command)) + " in " + c.scene);
        // The option is put back before each case, or the Network left by one row would satisfy
        // the next without any work being done.
        Kordo::processControlConfig->_menuOption = MenuOptions::Versus;
        // The command must be in place before the load, since it is carried out after the scene
        // has come. Finding None afterwards shows that it was used up and will not run again at
        // the next load.
        Kordo::CacheCommand = c.command;
        Scenes::Load(c.scene);
        game.RunSeconds(1);
        EXPECT_TRUE(c.screen ? IsShowing(c.screen) : !Kordo::currentScreen);
        EXPECT_EQ(Kordo::processControlConfig->_menuOption == MenuOptions::Network, c.pointsAtNetwork);
        EXPECT_EQ(Kordo::CacheCommand, SwitchCommand::None);
        EXPECT_TRUE(Kordo::IsInMenuScene());
        ExpectOneOfEachKeptThing();
    }
}

// The width is checked twice, first after the start and then after a return to the menu, because a
// scene change could request another one. The stored region 6 must also come out as 0.
void ExpectWidthInEveryScene(Profile profile, int width) {
    GameDriver game(With({"debug.start=menu"}, profile));
    OptionHelper::SetResolutionValue(0);
    PlayerPrefsMgr::SetInt("SelectRegionServerIdx", 6);
    game.RunFrames();
    EXPECT_EQ(Display::Requested().width, width);
    EXPECT_EQ(Kordo::SelectRegionServerIdx, 0);
    Kordo::LoadMenuScene(SwitchCommand::GoToMainMenu);
    game.RunFrames();
    EXPECT_EQ(Display::Requested().width, width);
}

TEST(StartUp, TheDesktopKeepsThePlayersResolution) { ExpectWidthInEveryScene(Profile::Desktop, 1280); }
TEST(StartUp, TouchDevicesKeepTheirFixedResolution) { ExpectWidthInEveryScene(Profile::Touch, 960); }

class StepCounter : public KordoScreen {
public:
    // It counts fixed steps, so a test can tell whether screens are still being updated while the
    // match stands still.
    void DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) override { ++steps; }
    int steps = 0;
};

TEST(BattleFlow, APauseStopsTheMatchWhileScreensAndLocalActionsGoOn) {
    GameDriver game(With({"debug.start=versus"}));
    ASSERT_TRUE(game.RunUntil([] { return Kordo::newRoundCasted && !Kordo::isPauseTimer(); }));
    auto* screen = BlankScreen<StepCounter>("Counter");
    Kordo::AddShowScreen(screen);
    std::string ran;
    // The synchronized action has the shorter delay, 5 against 10, so it would run first if the
    // pause did not hold it back. The order of the words in `ran` therefore shows which of them
    // waited.
    Kordo::DelayLocalAction([&] { ran += "local "; }, 10);
    Kordo::DelaySynchronizedAction([&] { ran += "synchronized"; }, 5);
    int pauses = 0;
    Kordo::OnGamePaused.Subscribe([&](bool isPaused) { pauses += isPaused ? 1 : 0; });

    Kordo::PauseGame(true);
    // Pausing a game that is already paused must not raise the event again, hence one pause
    // counted for two calls.
    Kordo::PauseGame(true);
    const float timeLeft = Kordo::GetTimer();
    game.RunFrames(30);
    EXPECT_EQ(pauses, 1);
    // The exact comparison is meant: not even one step may be taken off the timer during the
    // pause.
    EXPECT_EQ(Kordo::GetTimer(), timeLeft);
    EXPECT_EQ(ran, "local ");
    EXPECT_EQ(screen->steps, 30);

    Kordo::PauseGame(false);
    game.RunFrames(30);
    EXPECT_LT(Kordo::GetTimer(), timeLeft);
    EXPECT_EQ(ran, "local synchronized");
}

TEST(BattleFlow, ARoundIsCastOnceAndARepeatedBattleStartsOver) {
    GameDriver game(With({"debug.start=versus", "debug.timer=60"}));
    std::vector<int> rounds;
    Kordo::OnRoundBegins.Subscribe([&](int round) { rounds.push_back(round); });
    const auto isFighting = [] { return Kordo::newRoundCasted && !Kordo::config->lockInputs; };
    ASSERT_TRUE(game.RunUntil(isFighting));
    // This second cast comes while the round is running and must do nothing. If it began the round
    // again, the timer could be back near 60 and `rounds` would hold one more entry.
    Kordo::CastNewRound(false);
    game.RunSeconds(2);
    EXPECT_NEAR(Kordo::GetTimer(), 58, 0.1);

    // If the old round's state were left standing, the wait below would end at once and the timer
    // would read about 58 instead of 60. The second 1 in `rounds` comes from this repeat.
    Kordo::RepeatBattle();
    ASSERT_TRUE(game.RunUntil(isFighting));
    EXPECT_NEAR(Kordo::GetTimer(), 60, 0.1);
    EXPECT_EQ(rounds, (std::vector{1, 1}));
    // A battle that started over without removing the old one would leave two of these roots.
    EXPECT_EQ(CountRoots("Game"), 1);
}

TEST(BattleLoading, MovesAreAttachedForTheBattlesFightersOnly) {
    GameDriver game(With({"debug.start=versus", "debug.p2=1", "debug.loadingScreen=true"}));
    ASSERT_TRUE(game.WaitFor("Player2"));
    EXPECT_EQ(Scenes::ActiveName(), "Temple");
    const std::vector<Ref<CharacterInfo>>& roster = Kordo::config->characters;
    EXPECT_TRUE(MoveData::IsAttached(*roster[0]) && MoveData::IsAttached(*roster[1]));

    // Both sides now take the second fighter, so the first is no longer in the battle and its
    // moves must be detached again during loading.
    Kordo::SetPlayer1(roster[1]);
    Kordo::SetPlayer2(roster[1]);
    Kordo::SetStage("Dojo");
    Kordo::StartLoadingBattleScreen(0);
    ASSERT_TRUE(game.RunUntil([] { return Scenes::ActiveName() == "Dojo"; }));
    EXPECT_FALSE(MoveData::IsAttached(*roster[0]));
    EXPECT_TRUE(MoveData::IsAttached(*roster[1]));
}

TEST(BattleLoading, EachFighterIsShownInItsPlayersColour) {
    GameDriver game(With({"debug.start=versus", "debug.p2=0", "debug.loadingScreen=true"}));
    ASSERT_TRUE(game.WaitFor("LoadingBattleScreen"));
    const CharacterInfo& fighter = *Kordo::config->characters[0];
    const auto& screen = *Scenes::FindFirst<CustomLoadingBattleScreen>();
    // Both players have the same fighter, so the second is moved to colour 1. The skin looked up
    // below has that same index, which is why this has to hold before the pictures are compared.
    ASSERT_EQ(Kordo::P2SelectColor, 1);
    EXPECT_EQ(screen.p1Character->sprite, fighter.SelectBigPicture);
    EXPECT_EQ(screen.p2Character->sprite, fighter.customSkin.CharacherSkins[1].SelectBigPicture);
    // If both skins shared one picture, the two checks above would pass even with the colours
    // mixed up.
    EXPECT_NE(screen.p2Character->sprite, screen.p1Character->sprite);
}

TEST(BattleLoading, AReturnToTheLobbyThatIsPendingWinsOverTheBattle) {
    GameDriver game(With({"debug.start=versus", "debug.loadingScreen=true"}));
    int battles = 0;
    Kordo::OnGameBegin.Subscribe([&](auto&&...) { ++battles; });
    game.RunSeconds(1);
    // The command arrives a second into the loading of a battle. The menu has to come up, and the
    // counter proves that no battle began on the way there.
    Kordo::CacheCommand = SwitchCommand::GoToOnline;
    EXPECT_TRUE(game.RunUntil(IsShowingMainMenu));
    EXPECT_EQ(battles, 0);
}

}  // namespace
