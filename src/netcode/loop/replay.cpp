/*
 * Records confirmed inputs and replays them offline from the battle's start, logging positions so
 * that runs can be compared. RecordFrame collects the inputs of both players, DoReRec loads them
 * and casts a round with OnlineRound::Cast, and StepReplay then feeds them to the fight. After
 * each replayed frame a line of positions is added, and the log is written when the first player's
 * inputs run out.
 */
#include <fmt/core.h>

#include "core/battle_flow.h"
#include "core/config.h"
#include "fighters/camera_script.h"
#include "fighters/controls_script.h"
#include "fighters/hit_boxes_script.h"
#include "fighters/projectiles/projectile_move_script.h"
#include "netcode/flux_capacitor.h"
#include "netcode/loop/online_round.h"
#include "platform/base/log.h"

namespace {

std::string PlaceText(Vector3 position) { return fmt::format("{}@{}@", position.x, position.y); }

std::string PositionLine(const ControlsScript& first, const ControlsScript& second) {
    std::string line = PlaceText(first.TPosition()) + PlaceText(second.TPosition());
    for (const ProjectileMoveScript* projectile : first.projectiles) {
        if (projectile) line += "1@" + PlaceText(projectile->TPosition());
    }
    for (const ProjectileMoveScript* projectile : second.projectiles) {
        if (!projectile) continue;
        const Vector3 movement = projectile->state.movement;
        line += fmt::format("2@{}M({}, {}, {})*{}", projectile->state.isHit, movement.x, movement.y, movement.z,
                            PlaceText(projectile->TPosition()));
    }
    line += "1H@";
    int index = 0;
    for (const HitBox& box : first.HitBoxes().hitBoxes) {
        // A hit box without a position is logged at zero instead of being skipped, so the numbers
        // of the boxes after it stay the same.
        line += fmt::format("{}@{}", index++, PlaceText(box.position ? box.position->Position() : Vector3(0)));
    }
    return line;
}

}  // namespace

void FluxCapacitor::RecordFrame(std::int64_t frame) {
    if (!IsHasRecord) return;
    const FluxPlayerInput* first = PlayerManager.player1.inputBuffer.TryGetBuffer(frame);
    const FluxPlayerInput* second = PlayerManager.player2.inputBuffer.TryGetBuffer(frame);
    // A frame is recorded with both inputs or not at all, which keeps the two players' recordings
    // in step.
    if (first && second) RecInputFrame.AddRec(*first, *second);
}

bool FluxCapacitor::DoReRec() {
    if (!Kordo::isIntroPlayed() || IsNetworkGame()) {
        Log::Error("A recording can be replayed only in an offline battle whose intro is over");
        return false;
    }
    FluxPlayerManager recorded;
    // Loaded into a separate manager first, so a recording that fails to load leaves the current
    // inputs as they are.
    if (!RecInputFrame.DoReRec(recorded.player1.inputBuffer, recorded.player2.inputBuffer)) return false;

    GRecInputFrame::ClearListStr();
    Initialize();
    // Moved in after Initialize, so that the reset cannot affect the loaded inputs.
    PlayerManager = std::move(recorded);
    IsPlayRecording = true;
    // Each successful start adds one frame per step, so repeated replays run faster.
    ++RecSpeed;

    // Cast carries the gauge over, so it has to be emptied beforehand.
    for (const int player : {1, 2}) Kordo::GetControlsScript(player)->myInfo->state.currentGaugePoints = 0;
    OnlineRound::Cast();
    // Cast leaves the inputs locked, and the recorded ones are meant to act from the first frame.
    Kordo::config->lockInputs = false;
    Kordo::config->lockMovements = false;
    return true;
}

FluxCapacitor::StepEnd FluxCapacitor::StepReplay(std::int64_t& frame) {
    // With RecSpeed 2 and frame 10, this step plays 10 and 11 and leaves frame at 11, the last one
    // played.
    const std::int64_t end = frame + RecSpeed;
    for (std::int64_t next = frame; next < end; ++next) {
        frame = next;
        ApplyInputs(frame);
        if (Kordo::p1ControlsScript && Kordo::p2ControlsScript) {
            GRecInputFrame::AddListStr(PositionLine(*Kordo::p1ControlsScript, *Kordo::p2ControlsScript));
        }
        TrimBuffers();
        if (frame >= PlayerManager.player1.inputBuffer.LastFrame()) {
            IsPlayRecording = false;
            InitCurrentFrame();
            GRecInputFrame::DoRecListStr(GRecInputFrame::PositionLogFile);
            return StepEnd::Hold;
        }
    }
    return StepEnd::Advance;
}
