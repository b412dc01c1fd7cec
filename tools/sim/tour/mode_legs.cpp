/*
 * Walks the pages around the fights: the options, the tutorial, the pause pages of a training
 * fight and the screens outside the menus. Each walk launches its own game, gets to its page
 * through the shared helpers or by calling Kordo directly, and then steps on with player 1's keys.
 * The presses are counted from the row where the last ones ended, so a row added to a page, or a
 * press left out, shifts everything that follows in that walk.
 */
#include "core/config.h"
#include "core/overlay.h"
#include "core/players.h"
#include "fighters/character_info.h"
#include "foundation/player_prefs_mgr.h"
#include "platform/content/content.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/canvas.h"
#include "screens/extras/default_fade_in_out_door_screen.h"
#include "screens/flow/mode_starters.h"
#include "screens/starters.h"
#include "sim/player.h"
#include "sim/settings_walk.h"
#include "sim/tour/legs.h"

namespace {

using enum KeyCode;

constexpr int TutorialPages = 4;

// The pause lets a page slide in. Where the moment matters, or the wait has been made already, the
// walks call tour.Shoot themselves.
void Shoot(Tour& tour, GameDriver& game, const std::string& name) {
    game.RunSeconds(0.7);
    tour.Shoot(name);
}

void WalkOptions(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    if (!tour.Expect(OpenOptions(game), "the options open")) return;
    Shoot(tour, game, "options");
    game.Press(T);
    game.Press(S);
    Shoot(tour, game, "options_system");
    game.Press(S, 7);
    Shoot(tour, game, "options_apply");
    game.Press(G);

    // The pad is connected before the controls page opens, so that the page comes up with a pad
    // present.
    game.ConnectPad();
    game.Press(S);
    game.Press(T);
    game.Press(S, 4);
    Shoot(tour, game, "controls");
    game.Press(T);
    Shoot(tour, game, "controls_waiting");
    // The row is waiting for a key, and Z is the answer. Without it the following presses would be
    // taken as the answer instead.
    game.Press(Z);
    game.RunSeconds(0.5);
    game.Click("SwapPads");
    game.Press(D);
    Shoot(tour, game, "controls_swap");
    game.Press(G);
    // A row of side 2 is given M, so that the G below leaves the page with changed keys.
    game.Click("Side2/Rows/Up/Key");
    game.Press(M);
    game.RunSeconds(0.5);
    game.Press(G);
    Shoot(tour, game, "controls_keep");
}

/// The system page at the first launch, in full screen on a monitor of that size.
void WalkDisplayOptions(Tour& tour, int monitorWidth, int monitorHeight, const std::string& name) {
    GameDriver& game =
        tour.Launch({.settings = {"debug.start=menu"}, .monitorWidth = monitorWidth, .monitorHeight = monitorHeight});
    if (!tour.Expect(OpenOptions(game), "the options open")) return;
    game.Press(T);
    game.Press(S);
    Shoot(tour, game, name);
}

void WalkTouchOptions(Tour& tour) {
    GameDriver& game = tour.Launch({.profile = Profile::Touch, .settings = {"debug.start=menu"}});
    if (!tour.Expect(OpenOptions(game), "the options open")) return;
    Shoot(tour, game, "touch_options");
    // The touch walk gets about by clicks, where the others use keys.
    game.Click("Panels/Credits");
    Shoot(tour, game, "touch_options_credits");
}

void WalkTutorial(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    // GameFirstOpen is left unset here, which is what brings up the tutorial. WalkExtras sets it
    // to 1 to get to the main menu.
    if (!tour.Expect(game.WaitFor("Tutorial"), "the first launch shows the tutorial")) return;
    game.RunSeconds(1);
    for (int page = 1; page <= TutorialPages; ++page) {
        Shoot(tour, game, "tutorial_" + std::to_string(page));
        // The press follows the picture, so page 1 is shot as it opens. The press after page 4 has
        // no picture.
        game.Press(D);
    }
}

void WalkTraining(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=training", "debug.stage=1"}});
    // The order matters: the pause page is only tried once the fight is running.
    if (!tour.Expect(Player(game).WaitForFight() && OpenPausePage(game, "Training"), "the training page opens")) return;
    game.Press(S, 7);
    game.Press(D);
    Shoot(tour, game, "pause_training");
    game.Press(G);
    OpenPausePage(game, "Controls");
    Shoot(tour, game, "pause_controls");
    game.Press(G);

    // One fight serves for the whole roster. Player 1 is exchanged before the page opens, so that
    // the page shows the new fighter's moves, and G closes it before the next exchange.
    for (const Ref<CharacterInfo>& fighter : Kordo::config->characters) {
        Kordo::SetPlayer1(fighter);
        OpenPausePage(game, "Moves");
        tour.Shoot("move_list_" + fighter->characterName);
        game.Press(G);
    }
}

/// The screens that no menu leads to.
void WalkExtras(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    const auto reachMenu = [&] {
        tour.Expect(game.WaitFor("MainMenuScreen_New_V2", 10), "the main menu opens");
        game.RunSeconds(1);
    };
    // Hides the current screen before it shows the new one, so that the two do not lie over each
    // other. The screen comes from its template, as no menu entry opens it.
    const auto show = [](const std::string& id) {
        Kordo::HideScreen(Kordo::currentScreen);
        Kordo::ShowScreen(Content::LoadTemplate(id)->Get<KordoScreen>());
    };

    reachMenu();
    Kordo::StartBiographyScreen();
    game.RunSeconds(1);
    Shoot(tour, game, "biographies");
    game.Press(G);
    reachMenu();
    show("screens/extras/store");
    Shoot(tour, game, "store");
    game.Press(G);
    reachMenu();

    auto* door = Instantiate(Kordo::config->gameGUI.fadeInOutDoorScreen, &Kordo::canvas->Object());
    // The cast to a reference throws when the configured door is of another type, so a wrong
    // template does not pass unnoticed.
    dynamic_cast<DefaultFadeInOutDoorScreen&>(*door).SetInitInfo(false, true);
    // A third of a second catches the door on its way. The full second after the picture lets it
    // finish before the next screen.
    game.RunSeconds(0.32);
    tour.Shoot("door");
    game.RunSeconds(1);

    Kordo::StartControlTutorialScreen();
    game.RunSeconds(1);
    Shoot(tour, game, "control_tutorial_keys");
    game.Press(T);
    Shoot(tour, game, "control_tutorial_pad");

    show("screens/extras/statement");
    Shoot(tour, game, "custom_notice");
    // The video comes last because it leads to the title and not back to the main menu.
    Kordo::StartVideoIntroScreen();
    game.RunSeconds(3);
    Shoot(tour, game, "opening_video");
    tour.Expect(game.WaitFor("TitleScreen", 5), "the video ends in the title");
}

}  // namespace

void AddModeLegs(TourLegList& legs) {
    legs.push_back({"options", WalkOptions});
    legs.push_back({"options_small_display", [](Tour& tour) { WalkDisplayOptions(tour, 1280, 720, "options_1280"); }});
    legs.push_back({"options_large_display", [](Tour& tour) { WalkDisplayOptions(tour, 2560, 1440, "options_2560"); }});
    legs.push_back({"touch_options", WalkTouchOptions});
    legs.push_back({"tutorial", WalkTutorial});
    legs.push_back({"training_pages", WalkTraining});
    legs.push_back({"extra_screens", WalkExtras});
}
