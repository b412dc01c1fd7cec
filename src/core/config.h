/// The configuration in use, the game mode and the language.
#pragma once

#include <string>
#include <string_view>

#include "core/config/game_mode.h"
#include "core/config/global_info.h"

namespace Kordo {

/// Null at first, then the start configuration, then the full one.
inline Ref<GlobalInfo> config;
inline GameMode gameMode = GameMode::None;

/// Selects the first language that is marked as the default, if there is one.
void SetLanguage();
/// Selects the first language of that name, if there is one.
void SetLanguage(std::string_view language);
/// The interface language, as a column of the text table.
int GetNowLanguageSettingIndex();
/// The text with that identifier in the interface language.
std::string LocalizedText(int id);

}  // namespace Kordo
