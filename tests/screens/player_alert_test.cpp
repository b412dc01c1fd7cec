/*
 * Shows alerts on a player's side of the HUD and steps them by hand, to check how long they stay
 * and what a rollback does to them. The control's state is copied and put back as a rollback would
 * do it, while the frame number comes from the global flux capacitor.
 */
#include <gtest/gtest.h>

#include "netcode/flux_capacitor.h"
#include "platform/ui/text.h"
#include "screens/hud/player_alert_control.h"
#include "sim/loop_access.h"
#include "support/runtime_fixture.h"

namespace {

class PlayerAlerts : public RuntimeTest {
protected:
    // Member initializers run before this body, so the alerts are already spawned when the
    // capacitor is made.
    PlayerAlerts() { Kordo::fluxCapacitor = std::make_unique<FluxCapacitor>(); }

    void Step(int count) {
        for (int i = 0; i < count; ++i) alerts->DoFixedUpdate({}, {}, {}, {});
    }

    PlayerAlertControl* alerts = Spawn(R"(
PlayerAlertControl: {FirstHit: ./First, CounterHit: ./Counter, CounterFX: ./Flash, Combos: ./Count, HideComboTime: 1}
children:
  First: {active: false}
  Counter: {active: false}
  Flash: {active: false}
  Count: {active: false, Text: {}})")
                                     ->Get<PlayerAlertControl>();
};

TEST_F(PlayerAlerts, EachStaysForItsTimeAfterTheLatestHit) {
    // The second combo call, at step 50, starts the count's time again. At step 100 the count is
    // 50 steps old and shown; at step 125 it is 75 steps old and gone. The first hit lasts through
    // step 100 and is also gone by 125.
    alerts->ShowFirstHit();
    alerts->StartCombo(2);
    Step(50);
    alerts->StartCombo(3);
    Step(50);
    EXPECT_TRUE(alerts->FirstHit->IsActive());
    EXPECT_TRUE(alerts->Combos->Object().IsActive());
    EXPECT_EQ(alerts->Combos->text, "3");
    Step(25);
    EXPECT_FALSE(alerts->FirstHit->IsActive());
    EXPECT_FALSE(alerts->Combos->Object().IsActive());
}

TEST_F(PlayerAlerts, ARollbackTakesACounterBackAndDoesNotReplayItsEffect) {
    const PlayerAlertControl::State before = alerts->state;
    FluxCapacitorTestAccess::NowApplyFrame() = 10;
    alerts->ShowCounterHit();
    EXPECT_TRUE(alerts->CounterFX->IsActive());
    // Switched off by hand, so that a replay of the effect would show up as active again.
    alerts->CounterFX->SetActive(false);

    // Putting the state back changes no object by itself; SetNowCombox brings the objects in line
    // with it.
    alerts->state = before;
    alerts->SetNowCombox();
    EXPECT_FALSE(alerts->CounterHit->IsActive());
    // The frame is still 10, so this is the same hit simulated again: its sign returns, its effect
    // does not.
    alerts->ShowCounterHit();
    alerts->SetNowCombox();
    EXPECT_TRUE(alerts->CounterHit->IsActive());
    EXPECT_FALSE(alerts->CounterFX->IsActive());
}

}  // namespace
