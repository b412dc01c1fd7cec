/// A configuration of four characters, "A" to "D", three stages and every difficulty, with no manager behind it.
#pragma once

#include "core/config.h"
#include "fighters/character_info.h"
#include "support/runtime_fixture.h"

class CoreTest : public RuntimeTest {
protected:
    CoreTest() {
        Kordo::config = std::make_shared<GlobalInfo>();
        for (const char* name : {"A", "B", "C", "D"}) {
            Config().characters.emplace_back(std::make_shared<CharacterInfo>())->characterName = name;
        }
        for (const char* name : {"First", "Second", "Third"}) {
            Config().stages.emplace_back(std::make_shared<StageOptions>())->stageName = name;
        }
        for (const AIDifficultyLevel level : EnumValues<AIDifficultyLevel>()) {
            auto& settings = Config().aiOptions.difficultySettings;
            settings.emplace_back(std::make_shared<AIDifficultySettings>())->difficultyLevel = level;
        }
    }

    static GlobalInfo& Config() { return *Kordo::config; }
};
