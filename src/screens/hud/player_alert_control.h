/// One side's short alerts on the battle HUD: first hit, counter hit and the combo count.
///
/// What should be visible is fight state, since a rollback can take an alert back. An effect restarts only for a frame
/// that has not been shown before.
#pragma once

#include <cstdint>

#include "input/ui/kordo_screen.h"

class PlayerAlertControl : public KordoScreen {
public:
    /// Everything a frame can change. Snapshots copy it whole. The timers are seconds left.
    struct State {
        bool isInCombo = false;
        float HideComboTimer = 0;
        bool Combos_Active = false;
        bool FirstHit_Active = false;
        float HideFirstHitTimer = 0;
        bool CounterHit_Active = false;
        float HideCounterHitTimer = 0;
        KORDO_STATE_FIELDS(isInCombo, HideComboTimer, Combos_Active, FirstHit_Active, HideFirstHitTimer,
                           CounterHit_Active, HideCounterHitTimer)
    };
    State state;

    Handle<SceneObject> FirstHit, CounterHit, CounterFX, Hits, HitsFx;
    Handle<Text> Combos;
    /// Seconds that a count stays after its last hit.
    float HideComboTime = 1.5f;
    /// The combo effect goes once less than this remains.
    float HideComboFxTime = 1;
    KORDO_FIELDS_WITH_BASE(KordoScreen, FirstHit, CounterHit, CounterFX, Hits, HitsFx, Combos, HideComboTime,
                           HideComboFxTime)

    /// For a new round.
    void Init();
    void ShowFirstHit();
    void ShowCounterHit();
    void StartCombo(int combos);
    /// Brings the objects in line with the state, after a batch of online frames.
    void SetNowCombox();

    void OnStart() override;
    void DoFixedUpdate(const InputTable&, const InputTable&, const InputTable&, const InputTable&) override;

private:
    void StepCombo();

    /// The latest frames for which the counter effect and the count were restarted.
    std::int64_t MaxCounterFrame = 0;
    std::int64_t Combos_Playframe = 0;
};
