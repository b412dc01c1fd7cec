/// The announcer's and the menus' words in one language.
#pragma once

#include <string>

#include "platform/base/enum.h"
#include "platform/base/fields.h"

/// One more than the language's column in the text table.
KORDO_ENUM(LanguageType, Taiwan = 1, Chinese, English, Japanese);

/// The HUD replaces the %placeholders%, and tells alerts apart by their text.
struct LanguageOptions {
    std::string languageName = "English";
    std::string start = "Start";
    std::string options = "Options";
    std::string credits = "Credits";
    std::string selectYourCharacter = "Select Your Character";
    std::string selectYourStage = "Select Your Stage";
    std::string round = "Round %round%";
    std::string finalRound = "Final Round";
    std::string fight = "Fight!";
    std::string firstHit = "First Hit!";
    std::string combo = "%number% hit combo!";
    std::string parry = "Parry!";
    std::string counterHit = "Counter!";
    std::string victory = "%character% wins!";
    std::string timeOver = "Time Over";
    std::string perfect = "Perfect!";
    std::string rematch = "Rematch";
    std::string quit = "Quit";
    std::string ko = "K.O.";
    std::string drawGame = "Draw Game";
    bool defaultSelection = false;

    KORDO_FIELDS(languageName, start, options, credits, selectYourCharacter, selectYourStage, round, finalRound, fight,
                 firstHit, combo, parry, counterHit, victory, timeOver, perfect, rematch, quit, ko, drawGame,
                 defaultSelection)
};
