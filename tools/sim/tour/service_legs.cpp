/*
 * Takes pictures of the quit dialog and of each kind of ad card. Both walks start from
 * LaunchToMenu, which gives them a game standing at the main menu. From there they press keys or
 * call the ad entry directly, let some time pass, and check that the expected object is there
 * before shooting it.
 */
#include "foundation/player_prefs_mgr.h"
#include "services/ads/ad_entry.h"
#include "services/ads/control_custom_ads.h"
#include "sim/tour/legs.h"

namespace {

constexpr int VideoSlides = 4;

GameDriver& LaunchToMenu(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    tour.Expect(game.WaitFor("MainMenuScreen_New_V2"), "the main menu opens");
    game.RunSeconds(1);
    return game;
}

void WalkQuitDialog(Tour& tour) {
    GameDriver& game = LaunchToMenu(tour);
    game.Press(KeyCode::Escape);
    game.RunSeconds(0.5);
    // The picture is taken only if the dialog came up in time, so a failed check leaves no picture
    // under this name.
    if (tour.Expect(game.WaitFor("QuitDialog", 1), "the back key asks")) tour.Shoot("quit_dialog");
}

void WalkAds(Tour& tour) {
    GameDriver& game = LaunchToMenu(tour);
    const auto shoot = [&](const std::string& object, const std::string& picture) {
        game.RunSeconds(1.5);
        if (tour.Expect(game.WaitFor(object, 1), object + " shows")) tour.Shoot(picture);
    };
    main::Instance->LoadRewardVideo();
    main::Instance->LoadInterstitial();
    // The first video has a reward waiting, as after a lost story battle; the others have none.
    const Tracked waiting;
    ControlCustomAds::Instance().OnVideoAdComplete.Subscribe(&waiting, [] {});
    for (int slide = 0; slide < VideoSlides; ++slide) {
        game.RunFrames(2);
        main::Instance->ShowRewardVideo();
        // Slide 0 is shown with a subscriber and slides 1 to 3 without one. The later passes
        // repeat this call with nothing left to remove.
        ControlCustomAds::Instance().OnVideoAdComplete.Unsubscribe(&waiting);
        shoot("VideoCard", "ad_video_" + std::to_string(slide));
        game.Press(KeyCode::Escape);
    }
    main::Instance->ShowInterstitial();
    shoot("InterstitialCard", "ad_interstitial");
    game.Press(KeyCode::Escape);

    main::Instance->LoadBanner();
    main::Instance->LoadNative();
    shoot("BannerCard", "ad_banners");
    main::Instance->LoadSplash();
    shoot("SplashCard", "ad_splash");
}

}  // namespace

void AddServiceLegs(TourLegList& legs) {
    legs.push_back({"quit_dialog", WalkQuitDialog});
    legs.push_back({"ads", WalkAds});
}
