/*
 * Lets rollback save and restore the battle HUD through a general interface: the installed factory
 * makes holders, and a holder copies state from or to the HUD that is current at that moment.
 */
#include "screens/hud/battle_gui_snapshot.h"

#include "netcode/rollback/hud_snapshot.h"
#include "screens/hud/default_battle_gui.h"

namespace {

class BattleGUISnapshot final : public HudSnapshot {
public:
    void Save() override {
        // Without such a HUD, `hud` keeps its earlier content.
        if (const DefaultBattleGUI* gui = DefaultBattleGUI::Current()) gui->Save(hud);
    }
    void Restore() const override {
        if (DefaultBattleGUI* gui = DefaultBattleGUI::Current()) gui->Restore(hud);
    }

private:
    DefaultBattleGUI::Snapshot hud;
};

class BattleGUISnapshots final : public HudSnapshots {
public:
    std::unique_ptr<HudSnapshot> Make() const override { return std::make_unique<BattleGUISnapshot>(); }
};

const BattleGUISnapshots snapshots;

}  // namespace

void InstallBattleGUISnapshots() { Kordo::InstallHudSnapshots(snapshots); }
