/*
 * Walks from the launch notices through the title to the main menu, and looks at the touch
 * controls in a fight. Each walk launches its own game, sets the stored preferences it depends on,
 * and waits for named scene objects before it acts on them. A failed check on the way in ends the
 * walk, because the later clicks would have nothing to meet. Pictures follow after fixed pauses
 * that let the screen come to rest.
 */
#include "core/kordo_manager.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/storage/notices.h"
#include "screens/menus/store_notice_banner.h"
#include "screens/screen_switch.h"
#include "sim/tour/legs.h"

namespace {

constexpr int WheelEntries = 6;

/// The help of the first launch has a leg of its own.
void SkipFirstHelp() { PlayerPrefsMgr::SetInt("GameFirstOpen", 1); }

void WalkFirstLaunch(Tour& tour) {
    GameDriver& game = tour.Launch();
    // Set before the walk runs any frames, so that the flag is in place when the main menu opens.
    SkipFirstHelp();
    // The notices follow each other by time: about 3 seconds in, the health notice is up, and at
    // about 7 the one on the controls.
    game.RunSeconds(3);
    tour.Shoot("notice_health");
    game.RunSeconds(4);
    tour.Shoot("notice_controls");

    if (!tour.Expect(game.WaitFor("TitleScreen"), "the title follows the notices")) return;
    game.RunSeconds(1.5);
    tour.Shoot("agreement");
    game.Click("Agree");
    game.RunSeconds(1);
    tour.Shoot("title");

    // Start opens once the health notice has gone.
    game.RunUntil([] { return !SceneObject::Find("Health"); });
    game.Click("StartButton");
    if (!tour.Expect(game.WaitFor("LoadingScreen"), "start leads to the loading screen")) return;
    game.RunSeconds(0.5);
    // The picture waits for more than half of the progress, so that the loading shows as under
    // way.
    game.RunUntil([] { return Kordo::Ins->LoadingProgress > 0.5f; });
    game.RunFrames(2);
    tour.Shoot("loading");
    tour.Expect(game.WaitFor("MainMenuScreen_New_V2"), "loading ends in the main menu");
}

void WalkLaterTitle(Tour& tour) {
    GameDriver& game = tour.Launch();
    // This has to be stored before the title opens, and no frame has been run yet.
    PlayerPrefsMgr::SetInt("TruskFO", 1);
    if (!tour.Expect(game.WaitFor("TitleScreen"), "the title follows the notices")) return;
    game.RunSeconds(1.5);
    tour.Shoot("title_later");
    // The toggle is clicked before Start, so Start meets the changed agreement.
    game.Click("AgreeToggle");
    game.Click("StartButton");
    game.RunSeconds(0.5);
    tour.Shoot("title_agree_first");
}

void WalkMainMenu(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    SkipFirstHelp();
    if (!tour.Expect(game.WaitFor("MainMenuScreen_New_V2"), "the main menu opens")) return;
    game.RunSeconds(1);
    // The press comes after the picture, so entry 0 is the one the menu opens with and entry 5 is
    // the last one shot.
    for (int entry = 0; entry < WheelEntries; ++entry) {
        game.RunSeconds(0.6);
        tour.Shoot("main_menu_" + std::to_string(entry));
        game.Press(KeyCode::S);
    }

    Kordo::doDisplayOpeningMsg = true;
    // The menu is already open, so OnShow is called by hand to have it act on the flag.
    Kordo::currentScreen->OnShow();
    game.RunSeconds(1);
    tour.Shoot("opening_message");
}

/// The word about a damaged settings file, over the main menu. The file is named as it would be on a player's machine,
/// so that the picture is the same in every run.
void WalkSavedDataNotice(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    SkipFirstHelp();
    if (!tour.Expect(game.WaitFor("MainMenuScreen_New_V2"), "the main menu opens")) return;
    const std::string file = "/home/player/.local/share/kordo/settings.txt";
    StoreNotices::Report({.kind = StoreNotices::Kind::Mended, .file = file, .keptAs = file + ".damaged"});
    game.RunSeconds(1);
    // An empty list would mean that the report never reached the banner, and the picture would
    // show a bare menu.
    tour.Expect(!StoreNoticeBanner::Shown().empty(), "the notice is shown");
    tour.Shoot("saved_data_notice");
}

void WalkTouchControls(Tour& tour) {
    GameDriver& game = tour.Launch({.profile = Profile::Touch, .settings = {"debug.start=versus"}});
    if (!tour.Expect(game.WaitFor("TouchControls/Stick"), "the controls show when the round begins")) return;
    game.RunSeconds(3);
    tour.Shoot("touch_controls");
}

}  // namespace

void AddMenuLegs(TourLegList& legs) {
    legs.push_back({"first_launch", WalkFirstLaunch});
    legs.push_back({"later_title", WalkLaterTitle});
    legs.push_back({"main_menu", WalkMainMenu});
    legs.push_back({"saved_data_notice", WalkSavedDataNotice});
    legs.push_back({"touch_controls", WalkTouchControls});
}
