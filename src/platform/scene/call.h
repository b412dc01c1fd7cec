/// A call that a template wires up, such as what a button does when it is clicked.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/handle.h"

class SceneObject;

/// Content writes it as "target Operation argument": `$ SelectStage 2`, `../Panel SetActive false`. The operation is
/// one that the type table lists for a component on the target, or `SetActive`.
struct Call {
    Handle<SceneObject> target;
    std::string operation;
    /// Empty when the caller supplies the value.
    std::string argument;

    /// `value` is the argument where the call has none of its own, in content's notation: "true", "0.5", "3".
    /// Does nothing when the target is gone.
    void Invoke(std::string_view value = {}) const;
};
