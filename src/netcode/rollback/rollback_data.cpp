/*
 * Saves and restores the match by handing each part to its own record. Restore does not follow the
 * order of Save: spawned objects come first, so that the fighters find their projectiles revived.
 * The time scale, round and match come last, so they overwrite anything the earlier steps changed
 * in them.
 */
#include "netcode/rollback/rollback_data.h"

#include "core/battle_flow.h"
#include "core/config.h"
#include "core/subsystems.h"
#include "platform/render/camera.h"

namespace {

// A fighter that has not started counts as absent, so its record is neither filled nor applied.
ControlsScript* ReadyFighter(int player) {
    ControlsScript* fighter = Kordo::GetControlsScript(player);
    return fighter && fighter->FIsStart ? fighter : nullptr;
}

}  // namespace

void RRollbackData::Save() {
    match = Kordo::match;
    // Copies only the RoundState part of the configuration. Restore assigns through the same base,
    // so the remaining settings stay as they are.
    round = *Kordo::config;
    timeScale = Kordo::timeScale();
    if (const CameraScript* camera = Kordo::cameraScript) {
        cameraScript.Save(*camera);
        if (camera->mainCamera) grayShot.Save(*camera->mainCamera);
    }
    if (!hud) hud = Kordo::MakeHudSnapshot();
    if (hud) hud->Save();
    if (const BuffManager* buffs = Kordo::GetBuffManager()) {
        buffs->p1BuffEffectController.Save(p1BuffEffectController);
        buffs->p2BuffEffectController.Save(p2BuffEffectController);
        goNewRound = buffs->goNewRound;
    }
    spawned.Save();
    for (const int player : {1, 2}) {
        if (const ControlsScript* fighter = ReadyFighter(player)) controlsScript[player - 1].Save(*fighter);
    }
}

void RRollbackData::Restore() const {
    spawned.Restore();
    for (const int player : {1, 2}) {
        if (ControlsScript* fighter = ReadyFighter(player)) controlsScript[player - 1].Restore(*fighter);
    }
    if (BuffManager* buffs = Kordo::GetBuffManager()) {
        buffs->p1BuffEffectController.Restore(p1BuffEffectController);
        buffs->p2BuffEffectController.Restore(p2BuffEffectController);
        buffs->goNewRound = goNewRound;
    }
    if (hud) hud->Restore();
    if (CameraScript* camera = Kordo::cameraScript) {
        cameraScript.Restore(*camera);
        if (camera->mainCamera) grayShot.Restore(*camera->mainCamera);
    }
    Kordo::SetTimeScale(timeScale);
    static_cast<RoundState&>(*Kordo::config) = round;
    Kordo::match = match;
}
