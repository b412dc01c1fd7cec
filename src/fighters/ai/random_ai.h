/// The computer opponent that needs no rules.
#pragma once

#include "input/abstract_input_controller.h"

class RandomAI : public AbstractInputController {
public:
    InputEvents ReadInput(InputReferences*) override { return InputEvents::Default; }
};
