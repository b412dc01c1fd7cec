/// What kind of fight the screens are dressing for.
#pragma once

#include "core/config.h"
#include "core/subsystems.h"
#include "screens/flow/process_control_config.h"

namespace Kordo {

/// The menu flow's fight mode. An online match does not pass through the flow, and is always between two players.
inline FightMode ActiveFightMode() {
    const bool isKnown = processControlConfig && gameMode != GameMode::NetworkGame;
    return isKnown ? processControlConfig->_fightMode : FightMode::PVP;
}

}  // namespace Kordo
