/// Tells the player which keys work, on the device that was used last, and the on-screen way back.
#pragma once

#include <string>
#include <vector>

#include "input/ui/menu_input.h"
#include "platform/scene/scene_object.h"

class HintBar : public Component {
public:
    struct Hint {
        MenuInput input = MenuInput::Confirm;
        /// A row of the text table; 0 for the input's usual word.
        int id = 0;
        /// Whose key it is.
        int player = 1;
        KORDO_FIELDS(input, id, player)
    };

    /// Code may change them at any time.
    std::vector<Hint> hints;
    /// Switched off, and copied beside itself for each hint. It has the texts "Key/Name" and "Label".
    Handle<SceneObject> item;
    /// Shown while there is a hint for `Cancel`.
    Handle<SceneObject> backButton;
    KORDO_FIELDS(hints, item, backButton)

    void OnLateFrame() override;

private:
    static void Fill(SceneObject& row, const Hint& hint);

    std::vector<Handle<SceneObject>> rows;
};

/// Makes the text beside it name the key of an input.
class KeyText : public Component {
public:
    MenuInput input = MenuInput::Confirm;
    int player = 1;
    KORDO_FIELDS(input, player)

    void OnLateFrame() override;
};

/// Makes a click on the button beside it one press of cancel.
class BackButton : public Component {
public:
    void OnCreate() override;
};
