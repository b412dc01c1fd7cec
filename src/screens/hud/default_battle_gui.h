/// The battle HUD.
#pragma once

#include <array>

#include "core/battle_flow.h"
#include "screens/hud/player_alert_control.h"

class DefaultBattleGUI : public KordoScreen {
public:
    /// What a simulated frame changes in the HUD.
    struct Snapshot {
        std::array<PlayerAlertControl::State, 2> playerAlerts;
    };

    /// The battle's HUD, if it is one of these.
    static DefaultBattleGUI* Current() { return dynamic_cast<DefaultBattleGUI*>(Kordo::battleGUI.Get()); }

    void Save(Snapshot& /*snapshot*/) const {}
    void Restore(const Snapshot& /*snapshot*/) {}
    /// Brings both players' alerts in line with their state, after a batch of online frames.
    void SetNowCombox() {}
    /// Redraws both players' round markers.
    void UpdatePlayerRoundWon() {}
    /// Clears both players' alerts for a new round.
    void ResetAlerts() {}
    /// Flashes the life bar of player 1 or 2.
    void EnableHPHurtFx(int /*player*/) {}
};
