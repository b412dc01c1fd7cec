/// What the battle HUD shows after a rollback: the alerts of the frames as they were really played.
#include "netcode/rollback/rollback_mgr.h"
#include "screens/hud/default_battle_gui.h"
#include "screens/hud/player_alert_control.h"
#include "support/room_fixture.h"

namespace {

using Button = NetworkButtonPress;

class HudAfterRollback : public RoomTest {
protected:
    void StepInPace(int frames, Button buttons = Button::None) {
        for (int i = 0; i < frames; ++i) {
            SendInputs(Second, 1, buttons);
            Step();
        }
    }
    static const PlayerGUI& BarsOf(int side) {
        const DefaultBattleGUI& hud = *DefaultBattleGUI::Current();
        return side == 1 ? hud.player1GUI : hud.player2GUI;
    }
    static const PlayerAlertControl& AlertsOf(int side) { return *BarsOf(side).playerAlert; }
};

TEST_F(HudAfterRollback, AHitThatOnlyTheCorrectedFramesHoldIsAnnounced) {
    BeginRound();
    StepInPace(200);
    Place(-1.5f, 1.5f);
    // Away from player 1 is along +x, which guards; the prediction repeats it.
    StepInPace(10, Button::Forward);
    const int restoresBefore = RollbackMgr::Ins().restoreCount;
    Play("L*2 5*10");
    ASSERT_EQ(DamageTaken(2), 0) << "the predicted guard held";
    EXPECT_FALSE(AlertsOf(1).FirstHit->IsActive());

    SendInputs(Second, 20);
    Step(3);
    ASSERT_GT(RollbackMgr::Ins().restoreCount, restoresBefore);
    ASSERT_GT(DamageTaken(2), 0) << "the real frames hold the hit";
    EXPECT_TRUE(AlertsOf(1).FirstHit->IsActive());
}

TEST_F(HudAfterRollback, AHitThatOnlyThePredictionHeldIsTakenBackFromTheBarsAndAlerts) {
    BeginRound();
    StepInPace(200);
    Place(-1.5f, 1.5f);
    StepInPace(10);
    const int restoresBefore = RollbackMgr::Ins().restoreCount;
    // The prediction repeats standing still, so the hit lands; the peer's real frames guard it.
    Play("L*2 5*10");
    ASSERT_GT(DamageTaken(2), 0) << "the prediction let the hit land";
    ASSERT_TRUE(AlertsOf(1).FirstHit->IsActive());
    ASSERT_LT(BarsOf(2).state.TargetLifeBarAmount, 1);

    SendInputs(Second, 20, Button::Forward);
    Step(3);
    ASSERT_GT(RollbackMgr::Ins().restoreCount, restoresBefore);
    ASSERT_EQ(DamageTaken(2), 0) << "the real frames guard";
    EXPECT_FALSE(AlertsOf(1).FirstHit->IsActive());
    EXPECT_EQ(BarsOf(2).state.TargetLifeBarAmount, 1);
}

}  // namespace
