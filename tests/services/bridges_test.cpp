/*
 * Drives the running game through GameDriver and checks the advertising, analytics, operations and
 * quit services by their scene objects, log lines and relay events. Tests that need the menu with
 * reward counters start from AtMenu; the others build a GameDriver with their own settings. The
 * driver's run, press and click calls move the game on, so a check depends on the calls just
 * before it. The quit answers run in child processes, which keeps a quit request made by one case
 * away from the next.
 */
#include <gtest/gtest.h>

#include <future>

#include "core/game_time.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/base/application.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/service_view.h"
#include "services/ads/ad_entry.h"
#include "services/ads/control_custom_ads.h"
#include "screens/story/orrin_plugins_tool_controller.h"
#include "services/operations/ea_orrin_demo.h"
#include "services/operations/operate.h"
#include "sim/child_process.h"
#include "sim/game_driver.h"

namespace {

using namespace cn::morvane::operate;

// Long enough for a shown video to end by itself and pay its reward. After one second the card is
// still open, which is when the tests skip it.
constexpr double VideoSeconds = 5.2;

bool Shows(const std::string& path) { return SceneObject::Find(path) != nullptr; }

/// The game at its main menu, counting what the relay raises.
struct AtMenu : GameDriver {
    // The default turns advertising on; passing "ads.available=false" instead makes the load fail
    // while the menu is coming up.
    explicit AtMenu(const std::string& setting = "ads.available=true")
        : GameDriver({.settings = {"debug.start=menu", setting}}) {
        PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
        // Subscribed before the wait below, so events raised during start-up are counted as well;
        // the failed load test expects its one failure as soon as this constructor returns. The
        // lambdas hold this, so the object has to stay where it was built.
        ControlCustomAds::Instance().OnVideoAdComplete.Subscribe([this] { ++rewards; });
        ControlCustomAds::Instance().OnVideoAdFail.Subscribe([this] { ++failures; });
        // A fatal assertion returns from its function in a way that a constructor does not allow,
        // so a missing menu is recorded here and the test goes on.
        EXPECT_TRUE(WaitFor("MainMenuScreen_New_V2"));
        RunSeconds(1);
    }
    int rewards = 0;
    int failures = 0;
};

TEST(Agreement, NothingStartsOrLoadsBeforeIt) {
    GameDriver game({.settings = {"operations.permissions=false"}});
    ASSERT_TRUE(game.WaitFor("TitleScreen"));
    game.RunSeconds(1.5);
    game.Press(KeyCode::Escape, 2);
    EXPECT_EQ(game.log.Count("初始化成功"), 1);
    EXPECT_EQ(game.log.Count("-onVideoAdLoaded-"), 0);
    EXPECT_FALSE(OperationsSdk::StartedWith());

    // The permission is asked for once, and the service starts although it is refused.
    ASSERT_TRUE(game.Click("Agree"));
    game.RunSeconds(1);
    // Agree has already set off the start, so this is a repeated call; the counts of one below
    // show that it neither asks again nor starts the service twice.
    EaOrrinDemo::Instance->DoInitSDK();
    EXPECT_EQ(game.log.Count("Asking for the permission"), 1);
    EXPECT_EQ(game.log.Count("Operations: started"), 1);
    EXPECT_EQ(OperationsSdk::StartedWith().value().gameKey, "902417");
    EXPECT_EQ(game.log.Count("-onVideoAdLoaded-"), 2);
    EXPECT_FALSE(Analytics::IsStarted());

    game.RunSeconds(3);
    game.Click("StartButton");
    EXPECT_TRUE(Analytics::IsStarted());
    ASSERT_TRUE(game.WaitFor("MainMenuScreen_New_V2"));
    EXPECT_EQ(SceneObject::Find("HostViews")->GetInChildren<ServiceView>(), nullptr);
}

// Shows two videos for each way of leaving. The first is left after one second and pays nothing,
// the second runs to its end and pays once, so the expected total goes 0, 1, 2, 3. Showing the
// second straight after the skip also proves that another video is ready.
TEST(RewardVideo, RewardsOnlyWhatWasWatchedAndIsReadyAgain) {
    AtMenu game;
    const int pad = game.ConnectPad();
    const std::function<void()> skips[] = {[&] { game.Press(KeyCode::Escape); }, [&] { game.Click("Foot/Leave"); },
                                           [&] { game.Press(pad, PadButton::East); }};
    int watched = 0;
    for (const auto& skip : skips) {
        main::Instance->ShowRewardVideo();
        game.RunSeconds(1);
        ASSERT_TRUE(Shows("VideoCard"));
        skip();
        // Escape opens the quit dialog at the menu, so this also checks that the press which
        // closes the video does not reach the menu behind it.
        EXPECT_FALSE(Shows("VideoCard") || Shows("QuitDialog"));
        EXPECT_EQ(game.rewards, watched);

        main::Instance->ShowRewardVideo();
        // A key pressed during playback must not cost the reward, which is still counted when the
        // time is up.
        game.Press(KeyCode::T, 3);
        game.RunSeconds(VideoSeconds);
        EXPECT_EQ(game.rewards, ++watched);
    }
    EXPECT_EQ(game.failures, 0);
    EXPECT_TRUE(Shows("MainMenuScreen_New_V2"));
}

// The note appears only when something listens to OnVideoAdComplete. AtMenu subscribes a counter
// of its own and would make every case an awaited one, hence the plain driver.
TEST(RewardVideo, WarnsThatLeavingGivesUpTheRewardOnlyWhereOneWaits) {
    GameDriver game({.settings = {"debug.start=menu", "ads.available=true"}});
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    ASSERT_TRUE(game.WaitFor("MainMenuScreen_New_V2"));
    main::Instance->LoadFullScreenVideo();
    game.RunSeconds(1);
    // Identifies the subscription, so that it can be taken off again after a case and the next one
    // starts without a listener.
    const Tracked screen;
    const struct {
        bool isAwaited;
        void (main::*show)();
        bool warns;
    } cases[] = {{false, &main::ShowRewardVideo, false},
                 {true, &main::ShowRewardVideo, true},
                 {true, &main::ShowFullScreenVideo, false}};
    for (const auto& c : cases) {
        if (c.isAwaited) ControlCustomAds::Instance().OnVideoAdComplete.Subscribe(&screen, [] {});
        (main::Instance.Get()->*c.show)();
        game.RunFrames(2);
        ASSERT_TRUE(Shows("VideoCard"));
        EXPECT_EQ(Shows("VideoCard/Foot/Note"), c.warns) << "awaited " << c.isAwaited;
        game.Click("Foot/Leave");
        // Runs in the first case too, where nothing was subscribed under this object.
        ControlCustomAds::Instance().OnVideoAdComplete.Unsubscribe(&screen);
        game.RunFrames(2);
    }
}

// The single failure comes from loading during start-up. Showing a video afterwards logs one line
// and raises neither event, so the sum stays at 1 + 0 even after the time a full video takes.
TEST(RewardVideo, AFailedLoadIsReportedButAVideoThatIsNotReadyRaisesNothing) {
    AtMenu game("ads.available=false");
    EXPECT_EQ(game.failures, 1);
    main::Instance->ShowRewardVideo();
    game.RunSeconds(VideoSeconds);
    EXPECT_EQ(game.log.Count("请先初始化广告"), 1);
    EXPECT_EQ(game.failures + game.rewards, 1);
}

TEST(Ads, EveryOtherKindLoadsShowsAndCloses) {
    AtMenu game;
    main& ads = *main::Instance;
    ads.LoadInterstitial();
    ads.ShowFullScreenVideo();
    game.RunFrames(2);
    EXPECT_FALSE(Shows("VideoCard"));

    // For banner, native and splash the load call alone brings up the card, while the interstitial
    // row shows what was loaded above. Banner and native share BannerCard, so one must be closed
    // before the other opens, or the second check could pass on the first card.
    const struct {
        void (main::*show)();
        const char *card, *click, *heard;
    } cases[] = {{&main::LoadBanner, "BannerCard", "BannerCard/Close", "close Banner"},
                 {&main::LoadNative, "BannerCard", "BannerCard/Close", "-onNativeAdClosed-"},
                 {&main::LoadSplash, "SplashCard", "SplashCard", "onSplashClicked"},
                 {&main::ShowInterstitial, "InterstitialCard", "Foot/Leave", "close interstitial"},
                 {&main::ShowFullScreenVideo, "VideoCard", "Foot/Leave", "-onVideoAdComplete-:True"}};
    for (const auto& c : cases) {
        (ads.*c.show)();
        game.RunSeconds(0.5);
        EXPECT_TRUE(Shows(c.card)) << c.heard;
        game.Click(c.click);
        EXPECT_FALSE(Shows(c.card)) << c.heard;
        EXPECT_EQ(game.log.Count(c.heard), 1) << c.heard;
    }
    // The full-screen video logs its completion with True although it was left early, yet no
    // reward comes through the relay.
    EXPECT_EQ(game.rewards, 0);
    EXPECT_EQ(game.Complaints(), std::vector<std::string>());
}

// The first video runs out and the second is left with G after a second. Both raise OnEnd, giving
// two ends, and only the log tells them apart, with one finish line and one skip line.
TEST(Ads, TheSecondServiceEndsASkippedVideoLikeAWatchedOne) {
    AtMenu game;
    int ends = 0;
    auto& videos = OrrinPluginsToolController::Instance();
    videos.OnEnd.Subscribe([&] { ++ends; });
    videos.ShowRewardedVideo(RewardedType::Realive, nullptr, nullptr);
    game.RunSeconds(VideoSeconds);
    videos.ShowVideo();
    game.RunSeconds(1);
    game.Press(KeyCode::G);
    EXPECT_EQ(ends, 2);
    for (const char* line : {"Realive = Do Realive", "Player Finish Ads", "Player Skip Ads"}) {
        EXPECT_EQ(game.log.Count(line), 1) << line;
    }
}

TEST(Threads, RewardsComeOnTheMainThreadAndPerformAlwaysAnswers) {
    AtMenu game;
    std::thread([] { ControlCustomAds::Instance().VideoAdComplete(); }).join();
    // The thread has been joined, so a count of zero means that the event was held back and not
    // merely late; the next frame delivers it.
    EXPECT_EQ(game.rewards, 0);
    game.RunFrames();
    EXPECT_EQ(game.rewards, 1);

    EXPECT_EQ(OperateAction::Perform("anything"), 37);
    // The async policy matters: a deferred future never reports ready, and the loop below would
    // not end. The loop keeps running frames while it waits, so an answer that needs the main
    // thread can still arrive.
    auto answer = std::async(std::launch::async, OperateAction::Perform, "anything");
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) game.RunFrames();
    EXPECT_EQ(answer.get(), 37);

    EaOrrinDemo::Instance->CouldInit = true;
    EaOrrinDemo::Instance->DoInitSDK();
    EaOrrinDemo::Instance->DoOpenGameHub();
    game.RunFrames(2);
    EXPECT_EQ(game.log.Count("opening gameHub"), 1);
}

// Confirming at once does not quit, so the dialog opens on the refusing answer; moving left first
// and then confirming does quit.
TEST(QuitDialog, AsksByKeysPadAndPointer) {
    const struct {
        const char* name;
        void (*answer)(GameDriver&, int pad);
        bool quits;
    } cases[] = {
        {"escape", [](GameDriver& game, int) { game.Press(KeyCode::Escape); }, false},
        {"confirm at once", [](GameDriver& game, int) { game.Press(KeyCode::T); }, false},
        {"keys", [](GameDriver& game, int) { game.Press(KeyCode::LeftArrow), game.Press(KeyCode::Return); }, true},
        {"pad",
         [](GameDriver& game, int pad) { game.Press(pad, PadButton::DpadLeft), game.Press(pad, PadButton::South); },
         true},
        {"pointer", [](GameDriver& game, int) { game.Click("QuitDialog/Band/Buttons/Yes"); }, true}};
    for (const auto& c : cases) {
        EXPECT_TRUE(RunInChild([&c] {
            AtMenu game;
            const int pad = game.ConnectPad();
            game.Press(KeyCode::Escape);
            if (!Shows("QuitDialog")) return false;
            c.answer(game, pad);
            // An answer that reached the menu behind would have chosen an entry, which hides the wheel.
            game.RunSeconds(1);
            const SceneObject* panels = SceneObject::Find("ChildTable");
            return !Shows("QuitDialog") && Application::IsQuitRequested() == c.quits && panels &&
                   panels->Children().empty();
        })) << c.name;
    }
}

TEST(QuitDialog, AFightStandsStillBehindIt) {
    GameDriver game({.settings = {"debug.start=versus"}});
    ASSERT_TRUE(game.WaitFor("Player1"));
    game.RunSeconds(1);
    game.Press(KeyCode::Escape);
    // Read after the press that opens the dialog, so frames fought during that press do not count.
    // The second Escape closes the dialog, and the fight moves on within that press.
    const auto frame = Kordo::currentFrame;
    game.RunSeconds(1);
    EXPECT_EQ(Kordo::currentFrame, frame);
    game.Press(KeyCode::Escape);
    EXPECT_GT(Kordo::currentFrame, frame);
}

}  // namespace
