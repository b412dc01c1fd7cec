/*
 * Runs one side's first-hit, counter-hit and combo alerts from flags and timers in the snapshot
 * state. The Show and Start calls raise a flag and set its timer, and DoFixedUpdate counts down
 * and lowers the flag again. During an online round some object changes are held back, and
 * SetNowCombox later applies the flags. The frames of the last restarts are kept outside the
 * state, so restoring a snapshot does not make an effect play again.
 */
#include "screens/hud/player_alert_control.h"

#include "core/game_time.h"
#include "netcode/flux_capacitor.h"
#include "online/online_operations.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"
#include "screens/screen_switch.h"
#include "screens/widgets/show.h"

namespace {

constexpr float AlertSeconds = 2;
/// A frame this far behind the last one shown means that the counter has started again.
constexpr std::int64_t CounterRestartGap = 10'000'000;

SceneObject* ObjectOf(const Text* text) { return text ? &text->Object() : nullptr; }

/// During an online round only the state changes at once, and the objects follow after the batch of frames.
void ShowUnlessPredicting(SceneObject* object, bool visible) {
    if (!Kordo::isConnected() || Kordo::fluxCapacitor->IsOutsideFightPhases()) SetShown(object, visible);
}

// Acts once, in the step in which the timer runs out. A timer already at 0 returns early, so an
// idle alert is not hidden again in each step.
void StepAlert(float& timer, bool& active, SceneObject* object) {
    if (timer <= 0) return;
    timer -= Time::FixedStep();
    if (timer > 0) return;
    timer = 0;
    active = false;
    ShowUnlessPredicting(object, false);
}

}  // namespace

void PlayerAlertControl::OnStart() {
    KordoScreen::OnStart();
    Kordo::AddShowScreen(this);
}

void PlayerAlertControl::Init() {
    // At 0, every frame above 0 counts as new again, so the effects can restart.
    Combos_Playframe = MaxCounterFrame = 0;
    state.Combos_Active = state.FirstHit_Active = state.CounterHit_Active = false;
    state.HideFirstHitTimer = state.HideCounterHitTimer = 0;
    SetNowCombox();
}

void PlayerAlertControl::ShowFirstHit() {
    state.FirstHit_Active = true;
    state.HideFirstHitTimer = AlertSeconds;
    ShowUnlessPredicting(FirstHit, true);
}

void PlayerAlertControl::ShowCounterHit() {
    // A frame that is simulated again is not above the maximum, so its effect does not restart.
    // The flag and the timer below are set regardless, since a rollback may have undone them.
    if (const std::int64_t frame = Kordo::fluxCapacitor->GetNowApplyFrame(); MaxCounterFrame < frame) {
        ShowAgain(CounterHit);
        ShowAgain(CounterFX);
        MaxCounterFrame = frame;
    }
    state.CounterHit_Active = true;
    state.HideCounterHitTimer = AlertSeconds;
}

void PlayerAlertControl::StartCombo(int combos) {
    SetShown(Hits, true);
    SetShown(HitsFx, true);
    const std::int64_t frame = Kordo::fluxCapacitor->GetNowApplyFrame();
    // After a count shown at frame 500, frame 501 restarts it, while a repeated 500 or 498 only
    // changes the number. Offline, each hit restarts it.
    if (!Kordo::isConnected() || Combos_Playframe < frame || Combos_Playframe - frame > CounterRestartGap) {
        SetShown(Combos, false);
        Combos_Playframe = frame;
    }
    if (Combos) Combos->text = std::to_string(combos);
    SetShown(Combos, true);
    state.Combos_Active = state.isInCombo = true;
    state.HideComboTimer = HideComboTime;
}

void PlayerAlertControl::SetNowCombox() {
    SetShown(Hits, state.Combos_Active);
    SetShown(Combos, state.Combos_Active);
    // The effect is only turned off here. Turning it on is left to StartCombo, so bringing the
    // objects in line does not replay it.
    if (!state.Combos_Active) SetShown(HitsFx, false);
    SetShown(FirstHit, state.FirstHit_Active);
    SetShown(CounterHit, state.CounterHit_Active);
}

void PlayerAlertControl::DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) {
    StepAlert(state.HideFirstHitTimer, state.FirstHit_Active, FirstHit);
    StepAlert(state.HideCounterHitTimer, state.CounterHit_Active, CounterHit);
    if (state.isInCombo && !Kordo::isPaused()) StepCombo();
}

void PlayerAlertControl::StepCombo() {
    // With the default times of 1.5 and 1, the effect goes after about half a second and the count
    // stays for the rest. The count is taken down in the step after the timer has reached 0 or
    // less.
    if (state.HideComboTimer > 0) {
        state.HideComboTimer -= Time::FixedStep();
        if (state.HideComboTimer < HideComboFxTime) SetShown(HitsFx, false);
        return;
    }
    SetShown(Hits, false);
    ShowUnlessPredicting(ObjectOf(Combos), false);
    state.Combos_Active = state.isInCombo = false;
}
