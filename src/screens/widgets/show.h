/// Writing to the parts of a screen that a template may leave out.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Switches the component's object.
inline void SetShown(const Component* component, bool shown) {
    if (component) component->Object().SetActive(shown);
}

/// Shows it afresh, so that its animations start over.
template <class Part>
void ShowAgain(const Part& part) {
    SetShown(part, false);
    SetShown(part, true);
}

inline void SetText(Text* text, std::string value) {
    if (text) text->text = std::move(value);
}
