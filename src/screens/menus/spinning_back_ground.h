/// Scrolls the picture of the image beside it, except while the options are open.
#pragma once

#include "platform/scene/component.h"

class SpinningBackGround : public Component {
public:
    /// Picture sizes per second.
    float _x = 0.05f;
    float _y = 0.05f;
    /// Keeps the picture where it started.
    bool resetOffset = false;
    KORDO_FIELDS(_x, _y, resetOffset)

    void OnFixedStep() override;
};
