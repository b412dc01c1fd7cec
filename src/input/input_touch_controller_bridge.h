/// Base of a bridge to a touch-control add-on whose on-screen controls come and go with the battle.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

class InputTouchControllerBridge : public Component {
public:
    virtual void Init() {}
    virtual float GetAxis(std::string_view axisName) = 0;
    virtual float GetAxisRaw(std::string_view axisName) = 0;
    virtual bool GetButton(std::string_view axisName) = 0;
    virtual void ShowBattleControls(bool visible, bool animate) = 0;

    /// Shows the controls while the battle HUD exists and the game is not paused.
    void DoFixedUpdate();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool prevBattleGUI = false;
    bool prevGamePaused = false;
};
