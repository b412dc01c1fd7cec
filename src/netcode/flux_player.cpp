/*
 * Ties player numbers 1 and 2 to their input buffers and to the controllers that fill them.
 * Controllers, scripts and the remote player's number are looked up at each call, so nothing here
 * has to be refreshed when they change. ReadInputs goes from controller to table to FrameInput to
 * buffer, while TrySetConfirmedInput stores a ready-made input.
 */
#include "netcode/flux_player.h"

#include "core/battle_flow.h"
#include "core/online_status.h"
#include "core/players.h"
#include "input/kordo_controller.h"
#include "input/player_controllers.h"
#include "netcode/flux_extensions.h"
#include "platform/scene/time.h"

FluxPlayer::FluxPlayer(int player, std::int64_t currentFrame, int maxBufferSize) : player(player) {
    Initialize(currentFrame, maxBufferSize);
}

KordoController* FluxPlayer::inputController() const { return Kordo::GetController(player); }

ControlsScript* FluxPlayer::controlsScript() const { return Kordo::GetControlsScript(player); }

bool FluxPlayer::isRemotePlayer() const { return player == Kordo::GetRemotePlayer(); }

void FluxPlayerManager::Initialize(std::int64_t currentFrame, int maxBufferSize) {
    player1.Initialize(currentFrame, maxBufferSize);
    player2.Initialize(currentFrame, maxBufferSize);
}

// An unknown number is neither local nor remote, so a false answer here does not by itself mean
// remote.
bool FluxPlayerManager::IsLocalCharacter(int player) const {
    const FluxPlayer* found = GetPlayer(player);
    return found && found->isLocalPlayer();
}

bool FluxPlayerManager::IsRemoteCharacter(int player) const {
    const FluxPlayer* found = GetPlayer(player);
    return found && found->isRemotePlayer();
}

bool FluxPlayerManager::ReadInputs(int player, std::int64_t frame, std::optional<std::int8_t> selectedOption) {
    FluxPlayer* found = GetPlayer(player);
    const KordoController* controller = found ? found->inputController() : nullptr;
    // False means that nothing was stored; the frame loop then keeps its pending option for a
    // later frame.
    if (!controller || found->inputBuffer.IsFull()) return false;

    float time = 0;
    if (Kordo::Online().isConnected()) {
        // Offline stamps are a running sum: the previous frame's time plus one unscaled step. The
        // sum starts again at 0 when the previous frame is not in the buffer, so trimming must
        // leave the last entry in place for time to go on.
        time = OnlineFrameTime(frame);
    } else if (const std::optional<FrameInput> previous = found->inputBuffer.TryGetInput(frame - 1)) {
        time = previous->time + Kordo::fixedUnscaledDeltaTime();
    }
    return found->inputBuffer.TrySetConfirmedInput(
        frame, FluxExtensions::ToFrameInput(controller->inputs(), selectedOption, time));
}

std::optional<FrameInput> FluxPlayerManager::TryGetInput(int player, std::int64_t frame) const {
    const FluxPlayer* found = GetPlayer(player);
    return found ? found->inputBuffer.TryGetInput(frame) : std::nullopt;
}

bool FluxPlayerManager::TrySetConfirmedInput(int player, std::int64_t frame, const FrameInput& input) {
    FluxPlayer* found = GetPlayer(player);
    return found && found->inputBuffer.TrySetConfirmedInput(frame, input);
}

float OnlineFrameTime(std::int64_t frame) { return static_cast<float>(frame) * Time::FixedStep(); }
