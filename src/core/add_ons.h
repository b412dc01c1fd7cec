/// Optional pieces of the game, found by the name of their class. Until the game has registered its types, none is
/// there.
#pragma once

#include <string_view>

#include "platform/base/handle.h"

class Component;
class SceneObject;

namespace Kordo {

inline bool isKeyvaneInstalled = false;
inline bool isAiAddonInstalled = false;
inline bool isNetworkAddonInstalled = false;
inline bool isControlFreakInstalled = false;
inline bool isControlFreak1Installed = false;
inline bool isControlFreak2Installed = false;
/// The touch add-on's object, when there is one.
inline Handle<SceneObject> controlFreakPrefab;

/// Adds a component of one class to an object.
using ComponentAdder = Component* (*)(SceneObject&);

struct AddOnClass {
    std::string_view name;
    /// Null for a class that is no component.
    ComponentAdder addTo = nullptr;
};

/// Makes a class known to SearchClass. Each folder adds its own when the game registers its types; a name that is
/// known already is kept as it is.
void AddInstalledClass(AddOnClass installed);
/// Null for a class that this program lacks.
const AddOnClass* SearchClass(std::string_view theClass);
inline bool IsInstalled(std::string_view theClass) { return SearchClass(theClass) != nullptr; }
void DetectAddOns();

}  // namespace Kordo
