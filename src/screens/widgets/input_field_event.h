/// Keeps the keys that are typed into the text field beside it from also playing the game.
#pragma once

#include "platform/scene/component.h"

class InputField;

class InputFieldEvent : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    Handle<InputField> field;
};
