/// Putting a debug display on the scene's canvas.
#pragma once

#include "platform/scene/instantiate.h"
#include "platform/ui/ui_rect.h"

/// Null while the scene has no object "Canvas".
inline SceneObject* InstantiateOnCanvas(const SceneObject& original, Vector2 anchoredPosition) {
    SceneObject* canvas = SceneObject::Find("Canvas");
    if (!canvas) return nullptr;
    SceneObject* copy = Instantiate(&original, canvas);
    copy->SetLocalScale(Vector3(1));
    copy->GetOrAdd<UiRect>()->SetAnchoredPosition(anchoredPosition);
    return copy;
}
