/*
 * Swaps the menu's screen for the theme gallery and takes pictures of its widgets, an open list
 * and a dialog. The steps form one chain, each click acting on what the step before it left on the
 * screen.
 */
#include "platform/content/content.h"
#include "screens/screen_switch.h"
#include "sim/tour/legs.h"

namespace {

void WalkTheme(Tour& tour) {
    GameDriver& game = tour.Launch({.settings = {"debug.start=menu"}});
    if (!tour.Expect(game.WaitFor("Canvas"), "no canvas")) return;
    game.RunSeconds(2);
    Kordo::HideScreen(Kordo::currentScreen);
    Kordo::ShowScreen(Content::LoadTemplate("screens/theme/gallery")->Get<KordoScreen>());
    const auto shoot = [&](const std::string& name) {
        game.RunSeconds(0.5);
        tour.Shoot(name);
    };
    shoot("theme_widgets");

    game.Click("Gallery/Menu/Settings/Content/Field");
    // Latin and Japanese letters in one field, so that a glyph missing from either shows up in the
    // next shot's text check.
    game.Type("Dojo 道場");
    game.Click("Gallery/Menu/Settings/Content/Dropdown");
    shoot("theme_list");
    game.Press(KeyCode::G);

    game.Click("Gallery/Menu/Buttons/Start");
    shoot("theme_dialog");
}

}  // namespace

void AddThemeLegs(TourLegList& legs) { legs.push_back({"theme", WalkTheme}); }
