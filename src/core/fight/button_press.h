/// What an input means to the fight, and the records of a fighter's button history.
#pragma once

#include "platform/base/enum.h"
#include "platform/base/fields.h"

/// The numbers travel over the network as bit positions. `None` marks a gap in a press sequence.
KORDO_ENUM(ButtonPress, Foward, Back, Up, Down, Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8,
           Button9, Button10, Button11, Button12, Start, DownForward, UpForward, UpBack, DownBack, None);

KORDO_ENUM(InputType, HorizontalAxis, VerticalAxis, Button);

/// How long one button has been held.
struct ButtonHoldDownData {
    /// Seconds held without interruption.
    float HoldDown = 0;
    /// The move set's clock at the last update.
    float LastTime = 0;
    KORDO_FIELDS(HoldDown, LastTime)

    /// Counts one more step of holding. A gap longer than `executionTiming` starts the count again.
    void Hold(float clock, float step, float executionTiming) {
        if (clock - LastTime > executionTiming || LastTime - clock > executionTiming) HoldDown = 0;
        HoldDown += step;
        LastTime = clock;
    }
};

/// One entry of a fighter's buffered presses.
struct ButtonSequenceRecord {
    ButtonPress buttonPress = ButtonPress::None;
    /// Seconds that the button had been held when the press was recorded.
    float chargeTime = 0;
    KORDO_FIELDS(buttonPress, chargeTime)
};
