/*
 * Installs the frame sound replays and the flux capacitor's status for the code that asks for
 * them.
 */
#include "netcode/types.h"

#include "core/frame_loop_status.h"
#include "netcode/loop/loop_status.h"
#include "netcode/rollback/frame_sound_replays.h"
#include "platform/content/type_table.h"

void RegisterNetcodeTypes([[maybe_unused]] TypeTable& types) {
    Kordo::InstallFrameSoundReplays();
    Kordo::InstallFrameLoopStatus(Kordo::FluxCapacitorStatus());
}
