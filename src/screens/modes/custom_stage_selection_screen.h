/// The stage selection.
#pragma once

#include "screens/kordo_screen.h"

class CustomStageSelectionScreen : public KordoScreen {
public:
    static inline Handle<CustomStageSelectionScreen> Ins;

    /// -1 goes back to the character selection.
    void OnStageSelectionAllowed(int /*stageIndex*/) {}
    void DoNextStage() {}
    void DoPreviousStage() {}
};
