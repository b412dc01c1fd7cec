/// Dressing a character's model in one of its skins.
#pragma once

#include "fighters/character_looks.h"

class Material;
class SceneObject;

/// Gives every material of a model that wears the first skin the textures of skin `colorIndex`. An index that is out
/// of range means the first. False when the character has no skins to choose from.
bool ApplySkin(const SceneObject& model, const CustomSkinInfo& skins, int colorIndex);
/// With `advancedSetting` it also sets whichever further textures the skin has.
void UpdateMaterial(Material& material, const SingleSkinData& singleSkinData, bool advancedSetting);
