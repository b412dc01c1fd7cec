/// A fighter's model outside a fight, for menus to show.
#pragma once

class CharacterInfo;
class SceneObject;

/// A copy of the character's template that idles by itself, with its menu-only parts on and its battle-only effects
/// off. Null for a character without a template.
SceneObject* CreateDisplayModel(const CharacterInfo& character);
