/// How the battle HUD answers what happens in the fight: each reaction is reached from the fight, not set by the test.
#include <gmock/gmock.h>

#include "platform/animation/animator.h"
#include "platform/ui/text.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/hud/player_alert_control.h"
#include "support/fight_fixture.h"

namespace {

// Dereferences the current HUD without a check, so a fight must have been started first.
DefaultBattleGUI& Hud() { return *DefaultBattleGUI::Current(); }
// A side other than 1 gives player two's alerts.
PlayerAlertControl& AlertsOn(int side) { return *(side == 1 ? Hud().player1GUI : Hud().player2GUI).playerAlert; }
bool Shown(const Text* text) { return text && text->Object().IsActive(); }

class HudReactions : public FightTest {};

TEST_F(HudReactions, AHitFlashesTheLifeBarOfTheFighterItHurts) {
    Start();
    Reset();
    Play("H");
    // Waiting for real damage makes a missed punch fail here, not at the animation checks below.
    ASSERT_TRUE(StepUntil([] { return DamageTaken(2) > 0; }, 40));
    Step(2);
    EXPECT_TRUE(Hud().player2GUI.GetHurtFx->IsInState("Hurt"));
    EXPECT_FALSE(Hud().player1GUI.GetHurtFx->IsInState("Hurt"));
    Step(30);
    EXPECT_FALSE(Hud().player2GUI.GetHurtFx->IsInState("Hurt")) << "the flash is brief";
}

TEST_F(HudReactions, AComboIsCountedOnTheAttackersSide) {
    Start();
    Reset();
    const PlayerAlertControl& alerts = AlertsOn(1);
    // The condition itself plays the move, so each check attacks once more until the second
    // fighter's state counts two hits.
    ASSERT_TRUE(StepUntil(
        [&] {
            Play("L 5*7");
            return P2().state.comboHits >= 2;
        },
        20));
    Step();
    EXPECT_TRUE(Shown(alerts.Combos));
    // Compared with the live count and not with 2, because the last attack may have landed more
    // than one hit.
    EXPECT_EQ(alerts.Combos->text, std::to_string(P2().state.comboHits));
    EXPECT_FALSE(Shown(AlertsOn(2).Combos));
}

}  // namespace
