/// Copying a template, or a live object, into the scene.
#pragma once

#include <concepts>

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

/// Copies the tree with its name, local place and listed fields; handles that point into the tree point into the copy.
/// An active copy has had OnCreate and OnEnable when this returns. Null for no original.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
/// The same, placed in the world before any callback runs.
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);

/// Copies the component's object and gives the copy's component.
template <std::derived_from<Component> T>
T* Instantiate(const T* original, SceneObject* parent = nullptr) {
    return original ? Instantiate(&original->Object(), parent)->template Get<T>() : nullptr;
}
template <std::derived_from<Component> T>
T* Instantiate(const Handle<T>& original, SceneObject* parent = nullptr) {
    return Instantiate(original.Get(), parent);
}
