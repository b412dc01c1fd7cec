/// A character's rules for the computer opponent.
#pragma once

#include "core/config/ai_definitions.h"
#include "core/config/ai_options.h"

class AIInfo : public Asset {
public:
    AIAdvancedOptions advancedOptions;
    AIDefinitions aiDefinitions;
    KORDO_FIELDS(advancedOptions, aiDefinitions)
};
