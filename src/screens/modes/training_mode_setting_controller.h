/// Keeps the training options and applies them. One lives on the manager's kept object.
#pragma once

#include "fighters/fighter_states.h"
#include "platform/scene/component.h"

class TrainingModeSettingController : public Component {
public:
    /// Applies every option, when a training battle starts.
    void InitSetting() {}
    TStartPosition GetStartPos() const { return TStartPosition::Middle; }
};
