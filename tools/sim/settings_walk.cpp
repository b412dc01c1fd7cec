/*
 * Reaches settings pages by simulated keys and clicks, waiting SettleSeconds around the page
 * changes so that nothing is judged in mid-slide.
 */
#include "sim/settings_walk.h"

#include "core/game_time.h"
#include "sim/player.h"

namespace {

/// For a page to slide in.
constexpr double SettleSeconds = 0.7;

}  // namespace

bool OpenOptions(GameDriver& game) {
    Player player(game, Hands::Pointer);
    if (!player.ReachMainMenu() || !player.OpenMode(MenuOptions::Option)) return false;
    game.RunSeconds(SettleSeconds);
    return game.WaitFor("OptionSetting", 1);
}

bool OpenPausePage(GameDriver& game, const std::string& entry) {
    // A fight that is already paused gets no Q, so pages can be opened one after another.
    if (!Kordo::isPaused()) game.Press(KeyCode::Q);
    game.RunSeconds(SettleSeconds);
    const bool opened = game.Click("PauseScreen_New_V2/Main/Menu/" + entry);
    game.RunSeconds(SettleSeconds);
    return opened;
}
