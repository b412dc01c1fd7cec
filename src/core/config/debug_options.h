/// Switches for development.
#pragma once

#include "core/config/fight_options.h"
#include "platform/base/fields.h"

struct DebugOptions {
    /// Skips the menus and starts a battle between the stored characters.
    bool startGameImmediately = false;
    bool skipLoadingScreen = false;
    bool trainingMode = false;
    bool debugMode = false;
    bool trainingModeDebugger = false;
    bool preloadedObjects = false;
    bool networkToggle = false;
    // This and the next four start on, while networkToggle starts off.
    bool connectionLog = true;
    bool ping = true;
    bool frameDelay = true;
    bool currentLocalFrame = true;
    bool currentNetworkFrame = true;
    bool desyncErrorLog = false;
    bool stateTrackerTest = false;
    // In both records toggle starts false although lines such as position and inputs start true,
    // so a line's own flag does not tell whether its fighter's toggle is on.
    CharacterDebugInfo p1DebugInfo;
    CharacterDebugInfo p2DebugInfo;
    bool IsUseCurrentScene = true;
    // Gauge and rage each have one shared switch and one for each player, all off at first.
    bool IgnoreGauge = false;
    bool Ignore1PGauage = false;
    bool Ignore2PGauage = false;
    bool IgnoreRage = false;
    bool Ignore1PRage = false;
    bool Ignore2PRage = false;
    // Damage, gauge and rage each have a shared factor and one for each player. All nine start at
    // 1, the neutral value of a factor; a 0 would cancel what it multiplies.
    float DamageScale = 1;
    float Damage1PScale = 1;
    float Damage2PScale = 1;
    float GaugeScale = 1;
    float Gauge1PScale = 1;
    float Gauge2PScale = 1;
    float RageScale = 1;
    float Rage1PScale = 1;
    float Rage2PScale = 1;
    bool IsUseGodMode = false;

    KORDO_FIELDS(startGameImmediately, skipLoadingScreen, trainingMode, debugMode, trainingModeDebugger,
                 preloadedObjects, networkToggle, connectionLog, ping, frameDelay, currentLocalFrame,
                 currentNetworkFrame, desyncErrorLog, stateTrackerTest, p1DebugInfo, p2DebugInfo, IsUseCurrentScene,
                 IgnoreGauge, Ignore1PGauage, Ignore2PGauage, IgnoreRage, Ignore1PRage, Ignore2PRage, DamageScale,
                 Damage1PScale, Damage2PScale, GaugeScale, Gauge1PScale, Gauge2PScale, RageScale, Rage1PScale,
                 Rage2PScale, IsUseGodMode)
};
