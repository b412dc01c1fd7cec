/// The story's screens one at a time: conversations, reveals and credits.
#include <gmock/gmock.h>

#include "core/config.h"
#include "core/players.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/strings.h"
#include "platform/content/content.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/flow/process_control_config.h"
#include "screens/starters.h"
#include "screens/story/credits_screens.h"
#include "screens/story/dialog/dialog_controller.h"
#include "screens/story/dialog/dialog_image_action.h"
#include "screens/story/unlock/arcade_compelete_screen.h"
#include "screens/story/unlock/story_mode_texture_screen.h"
#include "services/ads/ad_entry.h"
#include "services/ads/control_custom_ads.h"
#include "sim/player.h"

namespace {

// Each test starts in the main menu with the first fighter chosen, and shows single screens from
// there without playing up to them. `timesGoneOn` counts how often a shown screen has called back
// to say that the story may go on.
class StoryScreens : public testing::Test {
protected:
    explicit StoryScreens(double framesPerSecond = 60)
        : game({.settings = {"debug.start=menu"}, .framesPerSecond = framesPerSecond}) {
        // ASSERT cannot be used in a constructor, because it returns from the function, so a
        // failure here is recorded and the test carries on.
        EXPECT_TRUE(Player(game).ReachMainMenu());
        Kordo::SetPlayer1(Kordo::config->characters[0]);
    }

    template <class Part>
    Part& Show(const std::string& id) {
        // The previous screen is hidden first. The part returned belongs to the screen on display
        // and not to the template, so the reference is good until that screen is taken away, and
        // the screen must really have such a part.
        Kordo::HideScreen(Kordo::currentScreen);
        Kordo::ShowScreen(Content::LoadTemplate("screens/story/" + id)->Get<KordoScreen>(), [this] { ++timesGoneOn; });
        return *Kordo::currentScreen->Object().Get<Part>();
    }

    void Store(int unlocked, int index, int progress) {
        PlayerPrefsMgr::SetInt("UnlockedCharacter", unlocked);
        PlayerPrefsMgr::SetInt("OnUnlockingCharacterIndex", index);
        PlayerPrefsMgr::SetInt("OnUnlockingProgress", progress);
        // The store holds its own copy of the three values. Without this it would go on with what
        // it read before.
        store.InitData();
    }

    // Members are built in the order of their declaration, so the game is running before the store
    // is fetched.
    GameDriver game;
    CharacterUnlockController& store = CharacterUnlockController::Instance();
    int timesGoneOn = 0;
};

/// At 24 some frames have several steps, and at 240 most have none.
class Conversation : public StoryScreens, public testing::WithParamInterface<double> {
protected:
    Conversation() : StoryScreens(GetParam()) {}
};

TEST_P(Conversation, APressCompletesThePageAndALaterOneTurnsIt) {
    const auto& dialog = Show<DialogController>("conversations/kaxos");
    // The first page must be partly typed by now: a beginning of the full text, 13 to 25 long. The
    // same bounds hold at both frame rates, so typing has to follow time and not the number of
    // frames.
    game.RunSeconds(1.2);
    const std::string firstPage = LocalizedString(dialog.dialogDatas[0].dialogID);
    EXPECT_THAT(firstPage, testing::StartsWith(dialog.dialogContent->text));
    EXPECT_THAT(dialog.dialogContent->text.size(), testing::AllOf(testing::Ge(13), testing::Le(25)));

    game.Press(KeyCode::T, 2);
    EXPECT_EQ(dialog.dialogContent->text, firstPage) << "the second press came too soon to turn it";
    // These four presses alternate: turn to the second page, complete it, turn to the third,
    // complete that. The pause before each lets enough time pass for a press to count as a turn.
    for (int press = 0; press < 4; ++press) {
        game.RunSeconds(1.1);
        game.Press(KeyCode::T);
    }
    EXPECT_EQ(dialog.dialogContent->text, LocalizedString(dialog.dialogDatas[2].dialogID));
    EXPECT_EQ(timesGoneOn, 0);
    game.RunSeconds(1.1);
    // Two presses on the finished last page must still go on just once.
    game.Press(KeyCode::T, 2);
    EXPECT_EQ(timesGoneOn, 1);
}

INSTANTIATE_TEST_SUITE_P(, Conversation, testing::Values(24, 240));

TEST_F(StoryScreens, EachSpeakerIsNamedAsTheStoryNamesThemAndThePlateStandsOverThem) {
    constexpr int Kaxos = 2;
    Kordo::SetPlayer1(Kordo::config->characters[Kaxos]);
    auto& dialog = Show<DialogController>("conversations/boss");
    game.RunFrames(2);
    const struct {
        std::string speaker;
        float side;
    } pages[] = {{"The Tyrant", 1}, {"Kaxos the Blur", -1}, {"The Tyrant", 1}, {"Kaxos the Blur", -1}};
    for (const auto& page : pages) {
        EXPECT_EQ(dialog.characterName->text, page.speaker);
        // The sign tells the side: a plate at 300 beside a box at 500 gives -200, and times a side
        // of -1 that is 200, which passes.
        const float fromMiddle = dialog.speakerPlate->Position().x - dialog.DialogBox->Position().x;
        EXPECT_GT(fromMiddle * page.side, 0) << page.speaker << " speaks from the other side";
        // The page is turned by hand here, so the test need not wait for typing. The index moves
        // on after the update, ready for the next turn, and one frame lets the new speaker appear.
        dialog.DoUpdateDialog();
        ++dialog.dialogDataIndex;
        game.RunFrames(1);
    }
}

// The conversations and the offer to continue show the player's fighter in the colour that it fights in.
TEST_F(StoryScreens, ThePlayerIsShownInTheChosenColour) {
    constexpr int Mirelle = 5;
    Kordo::SetPlayer1(Kordo::config->characters[Mirelle]);
    for (const int color : {0, 1}) {
        Kordo::P1SelectColor = color;
        const Ref<Texture> picture = Content::Load<Texture>(color == 0 ? "characters/mirelle/pictures/story"
                                                                       : "characters/mirelle/pictures/story1");
        // A picture that failed to load would be null, and an image without a sprite could then
        // pass the comparison below.
        ASSERT_TRUE(picture);
        for (const auto& [screen, path] : {std::pair{"conversations/kaxos", "Left/Player"}, {"continue", "Figure"}}) {
            Show<KordoScreen>(screen);
            game.RunFrames(2);
            const SceneObject* figure = SceneObject::Find(path);
            ASSERT_TRUE(figure) << screen;
            EXPECT_EQ(figure->Get<Image>()->sprite, picture) << screen << " in colour " << color + 1;
        }
    }
}

TEST_F(StoryScreens, TypingGoesByCharactersAndAnEmptyPageIsCompleteAtOnce) {
    auto& dialog = Show<DialogController>("conversations/kaxos");
    dialog.ForSettingDialog = true;
    dialog.dialogDatas[1].dialogID = 0;
    game.RunFrames(2);
    // This character takes three bytes in UTF-8. Typing byte by byte would show a broken piece of
    // it at this moment.
    EXPECT_EQ(dialog.dialogContent->text, "你");

    // The second page was emptied above, so there is nothing to type and the typing flag must be
    // down straight away, without waiting for a frame.
    dialog.DoUpdateDialog();
    EXPECT_FALSE(dialog.startAddChar);
    game.Press(KeyCode::Q);
    EXPECT_EQ(timesGoneOn, 0) << "a settings dialog ignores the controller";
}

TEST_F(StoryScreens, APageOwnsTheObjectThatItCreatesAndBadIndexesAreSkipped) {
    const auto& dialog = Show<DialogController>("conversations/kaxos");
    game.RunFrames(2);
    DialogImageAction& picture = *dialog.RightCharacter;
    // The sprite action is given no index and comes before the creation, so it has to be passed
    // over without stopping what follows it.
    const DialogActionData delayed{
        .delayCreateObj = 0.5f, .ObjIndex = 0, .actions = {DialogAction::SetCharacterSprite, DialogAction::CreateObj}};
    const auto objectsAfter = [&](double seconds) {
        game.RunSeconds(seconds);
        return picture.Object().Children().size();
    };

    // The object is due after 0.5 seconds: none at 0.4, one at 0.6. Handling the page again
    // removes that object and starts a new wait, which the empty page then cuts short, so nothing
    // has come even a second later.
    dialog.HandleImageAction(picture, delayed);
    EXPECT_EQ(objectsAfter(0.4), 0);
    EXPECT_EQ(objectsAfter(0.2), 1);
    dialog.HandleImageAction(picture, delayed);
    EXPECT_EQ(objectsAfter(0.1), 0);
    dialog.HandleImageAction(picture, {});
    EXPECT_EQ(objectsAfter(1), 0) << "the page was turned before its object came";
    EXPECT_THAT(game.Complaints(), testing::SizeIs(1));
}

TEST_F(StoryScreens, StartEndsASceneForEitherPlayerButAConversationOnlyForTheFirst) {
    Show<KordoScreen>("conversations/kaxos");
    game.Press(KeyCode::Space);
    EXPECT_EQ(timesGoneOn, 0);
    // The counter is not reset between screens, so the 1 below belongs to this scene alone, as the
    // conversation had left it at 0.
    Show<KordoScreen>("scenes/gates");
    game.Press(KeyCode::Space);
    EXPECT_EQ(timesGoneOn, 1);
}

TEST_F(StoryScreens, StoredProgressOutOfRangeMeansItsDefault) {
    // Each row gives what is stored and what must be read back. In the last one the progress of
    // 513 survives although the other two fall back, so it is judged by itself. Index 10 is kept
    // with 1023 but not with 4096.
    const struct {
        std::array<int, 3> stored, read;
    } cases[] = {
        {{768, 2, 769}, {768, 2, 769}},     {{511, 0, 1024}, {512, 1, 512}},  {{-1, 11, -1}, {512, 1, 512}},
        {{1023, 10, 512}, {1023, 10, 512}}, {{4096, 10, 513}, {512, 1, 513}},
    };
    for (const auto& c : cases) {
        Store(c.stored[0], c.stored[1], c.stored[2]);
        const auto& [unlocked, index, progress] = store.characterUnlockData;
        EXPECT_EQ((std::array{unlocked, index, progress}), c.read);
    }
}

TEST_F(StoryScreens, TheNextCharacterIsTheFirstThatIsStillLocked) {
    // Behind the leading 1 the bits stand for fighters 1 to 9, so 1011000000 has 2 and 3 but not
    // 1. Once 1 is complete, the next one locked is 4. The progress is built alike: 769 is 512 +
    // 256 + 1, the first and the ninth block.
    Store(0b1011'000000, 1, 769);
    EXPECT_EQ(store.GetUnlockedBlock(), (UnlockBlocks{true, false, false, false, false, false, false, false, true}));
    store.DoCompleteUnlcokProgress();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OnUnlockingCharacterIndex"), 4);

    // 1022 lacks just the last bit, fighter 9. With that one earned nobody is left, which an index
    // of 10 stands for.
    Store(1022, 9, 512);
    store.DoCompleteUnlcokProgress();
    store.InitUnlockCharacter();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("OnUnlockingCharacterIndex"), 10);
    EXPECT_TRUE(store.isFullCharacter);
    EXPECT_THAT(Kordo::config->storyMode.selectableCharactersInVersusMode, testing::SizeIs(10));
}

TEST_F(StoryScreens, AClearDrawsOneToThreeBlocksAndStoresThemBeforeShowingAny) {
    using enum AIDifficultyLevel;
    const std::pair<AIDifficultyLevel, int> cases[] = {{VeryEasy, 1}, {Easy, 1}, {Normal, 2}, {Hard, 3}, {VeryHard, 3}};
    for (const auto& [level, blocks] : cases) {
        Store(512, 1, 512);
        Kordo::processControlConfig->_cpuDifficult = level;
        const auto& screen = Show<ArcadeCompeleteScreen>("clear");
        // This is read as soon as the screen is up and again when the bonus appears. Equal values
        // show that the draw was settled and stored beforehand, so closing the game in between
        // cannot lose or change it.
        const int stored = PlayerPrefsMgr::GetInt("OnUnlockingProgress");
        EXPECT_EQ(screen.tempUnlockTimes, blocks) << Name(level);
        EXPECT_NE(stored, 512);
        ASSERT_TRUE(game.WaitFor("Bonus"));
        EXPECT_EQ(PlayerPrefsMgr::GetInt("OnUnlockingProgress"), stored);
    }
}

TEST_F(StoryScreens, AWholePictureIsAwardedAndTheRevealWaitsForItsNotice) {
    // All nine blocks are uncovered already but the fighter is not yet awarded, so a draw that
    // looked for a covered block would never end or find nothing.
    Store(512, 1, 1023);
    Show<ArcadeCompeleteScreen>("clear");
    EXPECT_TRUE(game.WaitFor("Earned")) << "the sure draw has no covered block to find";

    // The clear above has changed the stored values, so the same starting point is set up again
    // for the reveal.
    Store(512, 1, 1023);
    Show<StoryModeTextureScreen>("reveal").GetReward();
    game.RunSeconds(5);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("UnlockedCharacter"), 768);
    // Five seconds pass without a press, and the story must not go on by itself while the notice
    // is unread.
    EXPECT_EQ(timesGoneOn, 0);
    game.Press(KeyCode::T);
    game.RunSeconds(1.1);
    EXPECT_EQ(timesGoneOn, 1);
}

TEST_F(StoryScreens, WithEveryoneEarnedTheRevealGoesOnOnceAndTheClearGoesToTheMenu) {
    Store(1023, 10, 512);
    Show<KordoScreen>("reveal");
    EXPECT_FALSE(SceneObject::Find("Prize") || SceneObject::Find("Accept"));
    game.RunSeconds(3);
    EXPECT_EQ(timesGoneOn, 1);

    Show<KordoScreen>("clear");
    // The wait is expected to run out: no prize may be offered in that time, and the menu must
    // follow within the next three seconds.
    EXPECT_FALSE(game.WaitFor("Prize", 3.9));
    EXPECT_TRUE(game.WaitFor(Player::MainMenu, 3));
}

TEST_F(StoryScreens, ASkippedVideoGivesNothingAndLeavesNoHandlerBehind) {
    main::Instance->LoadRewardVideo();
    ControlCustomAds& relay = ControlCustomAds::Instance();
    Show<KordoScreen>("reveal");
    // Skipping twice shows that the offer stays open after the first skip and can be taken up
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.RunSeconds(1);
        game.Press(KeyCode::T);
        ASSERT_TRUE(game.WaitFor("VideoCard", 1));
        game.RunSeconds(1);
        game.Press(KeyCode::G);
    }
    game.RunSeconds(1);
    EXPECT_TRUE(SceneObject::Find("Congratulation"));
    EXPECT_EQ(timesGoneOn, 0);

    // The failure is raised directly on the relay. A handler left over from one of the skipped
    // attempts would answer as well, and the story would go on more than once.
    relay.VideoAdFail();
    EXPECT_EQ(timesGoneOn, 1);
    EXPECT_FALSE(relay.OnVideoAdComplete.HasSubscribers());

    Show<StoryModeTextureScreen>("reveal").ShowAds();
    // The screen is taken away while its video is still awaited. It has to unsubscribe from both
    // events, or the relay would later call into a screen that is gone.
    Kordo::HideScreen(Kordo::currentScreen);
    game.RunFrames();
    EXPECT_FALSE(relay.OnVideoAdComplete.HasSubscribers() || relay.OnVideoAdFail.HasSubscribers());
}

TEST_F(StoryScreens, AHeldKeyDoublesTheCreditsAndCancelLeavesThem) {
    const auto& credits = Show<CustomCreditsScreen>("credits");
    const auto riseInASecond = [&] {
        const float before = credits.BackObj->LocalPosition().y;
        game.RunSeconds(1);
        return credits.BackObj->LocalPosition().y - before;
    };
    game.RunSeconds(2);
    const float calm = riseInASecond();
    game.Hold(KeyCode::T);
    // The key stays down during the measurement. If the credits rise 50 in a calm second, they
    // must rise between 95 and 105 with it held.
    EXPECT_NEAR(riseInASecond() / calm, 2, 0.1);
    game.Press(KeyCode::G);
    EXPECT_TRUE(game.WaitFor(Player::MainMenu, 2));
}

}  // namespace
