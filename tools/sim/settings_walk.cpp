#include "sim/settings_walk.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/game_time.h"
#include "core/subsystems.h"
#include "foundation/player_prefs_mgr.h"
#include "screens/flow/process_control_config.h"

namespace {

/// For a page to slide in.
constexpr double SettleSeconds = 0.7;

}  // namespace

bool OpenOptions(GameDriver& game) {
    PlayerPrefsMgr::SetInt("GameFirstOpen", 1);
    if (!game.WaitFor("MainMenuScreen_New_V2")) return false;
    game.RunSeconds(1);
    Kordo::processControlConfig->MenuSelection(MenuOptions::Option);
    game.RunSeconds(SettleSeconds);
    return game.WaitFor("OptionSetting", 1);
}

bool OpenPausePage(GameDriver& game, const std::string& entry) {
    if (!Kordo::isPaused()) game.Press(KeyCode::Q);
    game.RunSeconds(SettleSeconds);
    const bool opened = game.Click("PauseScreen_New_V2/Main/Menu/" + entry);
    game.RunSeconds(SettleSeconds);
    return opened;
}

bool WaitForFight(GameDriver& game) {
    return game.RunUntil([] { return Kordo::gameRunning && !Kordo::config->lockInputs && !Kordo::isPauseTimer(); });
}
