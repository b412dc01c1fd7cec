/// What the manager builds once and keeps for the whole run.
#pragma once

#include "platform/base/handle.h"

class BuffManager;
class ProcessControlConfig;
class SteamLobbyController;
class TrainingModeSettings;

namespace Kordo {

/// All are null until the full configuration is there.
inline Handle<ProcessControlConfig> processControlConfig;
inline Handle<TrainingModeSettings> trainingModeSettingController;
inline Handle<BuffManager> _BuffManager;
inline Handle<SteamLobbyController> _SteamLobbyController;

inline BuffManager* GetBuffManager() { return _BuffManager; }

}  // namespace Kordo
