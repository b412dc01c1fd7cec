/// Buttons to drop into a scene while working on it, that jump to a screen.
#pragma once

#include "platform/scene/component.h"

class TEST : public Component {
public:
    void BackSelect();
    void REPLAY();
};
