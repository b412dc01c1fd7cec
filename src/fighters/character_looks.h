/// A character's skins, and how menus pose its model.
#pragma once

#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/math/vector.h"

class Texture;

/// The textures of one material in one skin.
struct SingleSkinData {
    Ref<Texture> m_SkinTexture;
    Ref<Texture> m_SkinEmissionTexture;
    Ref<Texture> m_NormalTexture;
    Ref<Texture> m_OcclusionTexture;
    Ref<Texture> m_MetallicTexture;

    KORDO_FIELDS(m_SkinTexture, m_SkinEmissionTexture, m_NormalTexture, m_OcclusionTexture, m_MetallicTexture)
};

/// One colour of a character.
struct SkinGroup {
    bool couldBeSelect = true;
    bool m_EditorDisplay = false;
    std::string SkinName;
    SingleSkinData ColorSkin;
    std::vector<SingleSkinData> ColorSkin2;
    SingleSkinData WeaponSkin;
    /// The fighter's large picture, its portrait on the battle HUD and its big portrait in this colour, where they
    /// differ from the character's own.
    Ref<Texture> SelectBigPicture;
    Ref<Texture> BattlePicture;
    Ref<Texture> ProfilePictureBig;

    KORDO_FIELDS(couldBeSelect, m_EditorDisplay, SkinName, ColorSkin, ColorSkin2, WeaponSkin, SelectBigPicture,
                 BattlePicture, ProfilePictureBig)
};

struct CustomSkinInfo {
    /// Entry i is colour i. The model comes with the textures of the first.
    std::vector<SkinGroup> CharacherSkins;
    bool HasWeaponSkin = false;
    bool HasMultipleSkin = false;
    /// Skins bring more than the main texture.
    bool AdvancedSetting = false;

    KORDO_FIELDS(CharacherSkins, HasWeaponSkin, HasMultipleSkin, AdvancedSetting)
};

/// The colour's own picture of that kind, or `own` where the colour has none.
inline Ref<Texture> PictureInColor(const CustomSkinInfo& skins, int color, Ref<Texture> SkinGroup::*picture,
                                   const Ref<Texture>& own) {
    const std::vector<SkinGroup>& groups = skins.CharacherSkins;
    const bool hasOwn = color >= 0 && color < static_cast<int>(groups.size()) && groups[color].*picture;
    return hasOwn ? groups[color].*picture : own;
}

/// Rotations are Euler degrees.
struct MenuCharacterOffSet {
    Vector3 c_Rotation{0, 160, 0};
    Vector3 c_OffSet{0};
    Vector3 LightRotation{0};
    float LightIntensity = 1;

    KORDO_FIELDS(c_Rotation, c_OffSet, LightRotation, LightIntensity)
};

struct VSscreenCharacterOffset {
    Vector3 c_OffSet{0};
    Vector3 c_Rotation_p1{0, 90, 0};
    Vector3 c_Rotation_p2{0, -90, 0};
    Vector3 c_Scale{4};
    float spotLightIntensity = 5;
    float spotLightIntensityVS = 5;

    KORDO_FIELDS(c_OffSet, c_Rotation_p1, c_Rotation_p2, c_Scale, spotLightIntensity, spotLightIntensityVS)
};

/// Parts of the model that only menus show.
struct CharacterModelUIDisplayInfo {
    bool hasSpecialDisplayItem = false;
    std::vector<std::string> specialDisplayObjPath;

    KORDO_FIELDS(hasSpecialDisplayItem, specialDisplayObjPath)
};
