/// Templates: authored object trees that stand outside every scene and are copied into it.
#pragma once

#include "platform/base/handle.h"

class SceneObject;

/// A template, by its root object or by a component on that root. Its fields can be read, but it gets no callbacks.
/// Copy it with Instantiate (platform/scene/instantiate.h). Templates live as long as the process.
template <class T = SceneObject>
using Template = Handle<T>;
