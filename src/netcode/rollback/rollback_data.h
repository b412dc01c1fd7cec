/// A snapshot of the whole match. Each fight class keeps what a frame changes in one copyable state, so saving is
/// mostly assignment, into records that keep their memory from one save to the next.
#pragma once

#include "core/config/global_info.h"
#include "core/match_state.h"
#include "fighters/buffs/buff_manager.h"
#include "netcode/rollback/camera_snapshot.h"
#include "netcode/rollback/fighter_snapshot.h"
#include "netcode/rollback/hud_snapshot.h"
#include "netcode/rollback/spawn_snapshot.h"

struct RRollbackData {
    MatchState match;
    RoundState round;
    float timeScale = 1;
    RRollback_CameraScriptData cameraScript;
    GrayShotRecord grayShot;
    /// Made at the first save after the HUD has installed its snapshots.
    std::unique_ptr<HudSnapshot> hud;
    BuffEffectController::Snapshot p1BuffEffectController;
    BuffEffectController::Snapshot p2BuffEffectController;
    bool goNewRound = false;
    SpawnSnapshot spawned;
    std::array<RRollback_ControlsScriptData, 2> controlsScript;

    /// Both skip whatever is missing from the scene.
    void Save();
    void Restore() const;
};
