#include "netcode/types.h"

#include "netcode/rollback/frame_sound_replays.h"
#include "platform/content/type_table.h"

void RegisterNetcodeTypes([[maybe_unused]] TypeTable& types) { Kordo::InstallFrameSoundReplays(); }
